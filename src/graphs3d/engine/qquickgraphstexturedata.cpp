/*
 * Turns a linear gradient into a texture image one texel high, with four bytes per texel.
 * createGradient sets the size and format, has gradientTexels compute the bytes, then hands over
 * both those bytes and the transparency found on the way. gradientTexels is static and keeps no
 * state, so it can be called without a texture object.
 */
#include "qquickgraphstexturedata_p.h"

QQuickGraphsTextureData::QQuickGraphsTextureData(QQuick3DObject *parent)
    : QQuick3DTextureData(parent)
{ }

QQuickGraphsTextureData::~QQuickGraphsTextureData() = default;

QByteArray QQuickGraphsTextureData::gradientTexels(const QLinearGradient &gradient,
                                                   bool *transparent)
{
    QByteArray texels(Width * 4, '\0');
    auto *out = reinterpret_cast<uchar *>(texels.data());
    bool hasAlpha = false;

    const QGradientStops stops = gradient.stops();
    qsizetype written = 0;
    // Each pair of neighbouring stops continues where the last pair ended and includes both of its
    // end colours, so it fills span + 1 texels. Stops at 0, 0.5 and 1 give 4097 texels and then
    // 4095, because the check on written ends the second run at Width and keeps the writes inside
    // the buffer.
    for (qsizetype i = 0; i + 1 < stops.size() && written < Width; ++i) {
        const QGradientStop &a = stops.at(i);
        const QGradientStop &b = stops.at(i + 1);
        if (a.second.alphaF() < 1.0f || b.second.alphaF() < 1.0f)
            hasAlpha = true;
        const int span = int(qBound(0.0, (b.first - a.first) * Width, double(Width)));
        // Two stops at one position have no span: the later colour is the
        // one written, without dividing by zero.
        for (int j = 0; j <= span && written < Width; ++j) {
            const float t = span > 0 ? float(j) / float(span) : 1.0f;
            const float rgba[4] = {
                a.second.redF() + (b.second.redF() - a.second.redF()) * t,
                a.second.greenF() + (b.second.greenF() - a.second.greenF()) * t,
                a.second.blueF() + (b.second.blueF() - a.second.blueF()) * t,
                a.second.alphaF() + (b.second.alphaF() - a.second.alphaF()) * t,
            };
            for (int c = 0; c < 4; ++c)
                out[written * 4 + c] = uchar(qRound(qBound(0.0f, rgba[c], 1.0f) * 255.0f));
            ++written;
        }
    }
    // A gradient that ends early repeats its last colour up to the end.
    if (written > 0) {
        for (qsizetype t = written; t < Width; ++t)
            std::copy_n(out + (written - 1) * 4, 4, out + t * 4);
    }
    if (transparent)
        *transparent = hasAlpha;
    return texels;
}

void QQuickGraphsTextureData::createGradient(const QLinearGradient &gradient)
{
    setSize(QSize(Width, 1));
    setFormat(QQuick3DTextureData::RGBA8);
    bool transparent = false;
    setTextureData(gradientTexels(gradient, &transparent));
    setHasTransparency(transparent);
}
