/*
 * Computes a spiral of random points and replaces the series' data with it whenever the series or
 * the count changes. The setters may come in either order, since nothing is filled until there is
 * both a series and a positive count.
 */
#include "galleryscattercloud.h"

#include <qscatter3dseries.h>
#include <qscatterdataproxy.h>

#include <QtCore/qrandom.h>

#include <cmath>

void GalleryScatterCloud::setSeries(QScatter3DSeries *series)
{
    if (m_series == series)
        return;
    m_series = series;
    fill();
    emit seriesChanged();
}

void GalleryScatterCloud::setCount(int count)
{
    if (m_count == count)
        return;
    m_count = count;
    fill();
    emit countChanged();
}

void GalleryScatterCloud::fill()
{
    if (!m_series || m_count <= 0)
        return;
    // A fixed seed: every run shows the same cloud.
    QRandomGenerator random(21);
    QScatterDataArray items;
    items.reserve(m_count);
    constexpr int arms = 3;
    for (int i = 0; i < m_count; ++i) {
        // The power keeps r in 0..10 and packs points towards the centre more than an even disc
        // would, which takes 0.5.
        const double r = std::pow(random.generateDouble(), 0.7) * 10.0;
        const double arm = 2.0 * M_PI * (i % arms) / arms;
        const double angle = arm + r * 0.45 + random.bounded(0.6) - 0.3;
        const double spread = 0.3 + 0.08 * r;
        const double x = r * std::cos(angle) + (random.generateDouble() - 0.5) * spread;
        const double z = r * std::sin(angle) + (random.generateDouble() - 0.5) * spread;
        // About 4 at the centre and 0.015 at r = 10, so y spans about ±2.3 there and ±0.31 at the
        // rim.
        const double height = 4.0 * std::exp(-r * r / 18.0);
        const double y = (random.generateDouble() - 0.5) * (0.6 + height);
        items.append(QScatterDataItem(QVector3D(float(x), float(y), float(z))));
    }
    m_series->dataProxy()->resetArray(std::move(items));
}
