/*
 * Checks custom items, labels and volumes as plain objects, with no graph or window, and the code
 * that arranges a volume's slices in one flat texture. The volume tests hand a volume its
 * dimensions and a list of texel bytes, then read the result back through renderSlice or from the
 * list itself. The atlas tests call VolumeTexture directly: layout picks a grid of slices for a
 * size limit, and pack fills a byte array by that grid. Warnings that a test expects are announced
 * to Qt Test before the call that raises them, since an announced message that does not arrive
 * afterwards fails the test.
 */
#include <qcustom3ditem.h>
#include <qcustom3ditem_p.h>
#include <qcustom3dlabel.h>
#include <qcustom3dvolume.h>
#include <volumetexture_p.h>

#include <QtTest/qsignalspy.h>
#include <QtTest/qtest.h>

#include <functional>
#include <memory>

namespace {

// A volume of width x height x depth ARGB32 texels, each texel's colour
// telling its coordinates: red x, green y, blue z, alpha 200.
QCustom3DVolume *coordinateVolume(int width, int height, int depth)
{
    auto *volume = new QCustom3DVolume;
    auto *data = new QList<uchar>;
    // X runs fastest, then y, then z, so texel (x, y, z) starts at byte ((z * height + y) * width
    // + x) * 4. In a 4 x 3 x 2 volume texel (1, 2, 1) starts at ((3 + 2) * 4 + 1) * 4 = 84.
    // Reordering the loops would leave the colours naming the wrong coordinates.
    for (int z = 0; z < depth; ++z) {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // The bytes are copied as a QRgb lies in memory, which is also how QImage stores
                // an ARGB32 pixel, so the list follows the byte order of the machine. A coordinate
                // above 255 would not fit its channel.
                const QRgb texel = qRgba(x, y, z, 200);
                const auto *bytes = reinterpret_cast<const uchar *>(&texel);
                for (int i = 0; i < 4; ++i)
                    data->append(bytes[i]);
            }
        }
    }
    volume->setTextureDimensions(width, height, depth);
    volume->setTextureData(data);
    // The volume has no parent, so the caller owns it; the tests below hold it in a unique_ptr.
    return volume;
}

} // namespace

// A refusal row: does the refused call and returns the check that the old
// value is kept.
using Refusal = std::function<std::function<bool()>(QCustom3DVolume *, QCustom3DLabel *)>;
// Makes the function type known to the meta-type system, so that a data row can carry it and
// QFETCH can take it out again.
Q_DECLARE_METATYPE(Refusal)

// The custom item models without a graph: their setters, refusals and the
// texel operations of volumes, and the atlas the GPU gets.
class tst_CustomItems : public QObject
{
    Q_OBJECT

private slots:
    void settersNotifyOnceAndAskForAnUpdate();
    void textureImageReplacesTheTextureFile();
    void refusalsWarnAndKeepTheValue_data();
    void refusalsWarnAndKeepTheValue();
    void imagesBecomeTextureData_data();
    void imagesBecomeTextureData();
    void imagesOfDifferentSizesLeaveNoData();
    void subTexturesLandOnTheirPlane_data();
    void subTexturesLandOnTheirPlane();
    void subTextureWritesOutsideAreRefused_data();
    void subTextureWritesOutsideAreRefused();
    void slicesScaleAlpha();
    void eightBitRowsKeepTheirStrideInTheAtlas_data();
    void eightBitRowsKeepTheirStrideInTheAtlas();
    void argbTexelsReachTheGpuAsRgba();
    void atlasFitsTheLargestTexture_data();
    void atlasFitsTheLargestTexture();
};

// Each setter is called twice with the same value, so the spies tell a real change from a repeated
// one.
void tst_CustomItems::settersNotifyOnceAndAskForAnUpdate()
{
    QCustom3DVolume volume;
    QSignalSpy updates(&volume, &QCustom3DItem::needUpdate);
    QSignalSpy positions(&volume, &QCustom3DItem::positionChanged);
    QSignalSpy slices(&volume, &QCustom3DVolume::sliceIndexZChanged);
    volume.setPosition(QVector3D(1, 2, 3));
    volume.setPosition(QVector3D(1, 2, 3));
    volume.setSliceIndexZ(4);
    volume.setSliceIndexZ(4);
    QCOMPARE(positions.size(), 1);
    QCOMPARE(slices.size(), 1);
    // One update comes from the position and one from the slice index; the two repeated calls add
    // none.
    QCOMPARE(updates.size(), 2);
    // The texture data is announced even when the same list comes again.
    QSignalSpy data(&volume, &QCustom3DVolume::textureDataChanged);
    auto *list = new QList<uchar>(4, 0);
    volume.setTextureData(list);
    // The volume already holds this very pointer, so a setter that frees its old list has to leave
    // it alone here.
    volume.setTextureData(list);
    QCOMPARE(data.size(), 2);
    QCOMPARE(volume.textureData(), list);
}

void tst_CustomItems::textureImageReplacesTheTextureFile()
{
    QCustom3DItem item;
    item.setTextureFile(QStringLiteral("/some/file.png"));
    // The spy starts after the file is set, so the single signal it counts is the one for the file
    // name being cleared by setTextureImage.
    QSignalSpy files(&item, &QCustom3DItem::textureFileChanged);
    QImage red(4, 4, QImage::Format_ARGB32);
    red.fill(Qt::red);
    item.setTextureImage(red);
    QCOMPARE(files.size(), 1);
    QVERIFY(item.textureFile().isEmpty());
    // A null image is the 2 x 2 gray default.
    item.setTextureImage(QImage());
    // The replacement is visible in the private object, where the image is kept. Pixel (1, 1) is
    // the last one of the 2 x 2 image.
    const QImage &image = QCustom3DItemPrivate::get(&item)->textureImage;
    QCOMPARE(image.size(), QSize(2, 2));
    QCOMPARE(QColor(image.pixel(1, 1)), QColor(Qt::gray));
}

// Each row pairs the exact warning text with a function that makes the refused call. That function
// returns a second one, which captures the volume or label by pointer and so may run only while
// the objects of the test function are alive.
void tst_CustomItems::refusalsWarnAndKeepTheValue_data()
{
    QTest::addColumn<QByteArray>("warning");
    QTest::addColumn<Refusal>("act");
    using Act = Refusal;
    QTest::newRow("negative alpha multiplier")
            << QByteArray("setAlphaMultiplier Attempted to set negative multiplier.")
            << Act([](QCustom3DVolume *v, QCustom3DLabel *) {
                   // 1.0 is what a new volume starts with, so the check needs no value set
                   // beforehand.
                   v->setAlphaMultiplier(-1.0f);
                   return [v] { return v->alphaMultiplier() == 1.0f; };
               });
    QTest::newRow("RGB32 format")
            << QByteArray("setTextureFormat Attempted to set invalid texture format.")
            << Act([](QCustom3DVolume *v, QCustom3DLabel *) {
                   v->setTextureFormat(QImage::Format_RGB32);
                   return [v] { return v->textureFormat() == QImage::Format_ARGB32; };
               });
    QTest::newRow("negative depth")
            << QByteArray("setTextureDepth Cannot set negative value.")
            << Act([](QCustom3DVolume *v, QCustom3DLabel *) {
                   v->setTextureDepth(-3);
                   return [v] { return v->textureDepth() == 0; };
               });
    QTest::newRow("negative frame gap")
            << QByteArray("setSliceFrameGaps Attempted to set negative values.")
            << Act([](QCustom3DVolume *v, QCustom3DLabel *) {
                   // One negative component is enough to refuse the whole vector: the valid 0.1
                   // for x and z is not taken either, and all three gaps stay at their initial
                   // 0.01.
                   v->setSliceFrameGaps(QVector3D(0.1f, -0.1f, 0.1f));
                   return [v] { return v->sliceFrameGaps() == QVector3D(0.01f, 0.01f, 0.01f); };
               });
    QTest::newRow("label in data units")
            << QByteArray("setScalingAbsolute Data bounds are not supported for label items.")
            << Act([](QCustom3DVolume *, QCustom3DLabel *l) {
                   l->setScalingAbsolute(false);
                   return [l] { return l->isScalingAbsolute(); };
               });
    QTest::newRow("null sub-texture")
            << QByteArray("setSubTextureData Tried to set null data.")
            << Act([](QCustom3DVolume *v, QCustom3DLabel *) {
                   // The cast selects the overload that takes raw bytes rather than the one that
                   // takes an image.
                   v->setSubTextureData(Qt::ZAxis, 0, static_cast<const uchar *>(nullptr));
                   return [v] { return v->textureData() == nullptr; };
               });
    QTest::newRow("sub-texture image of the wrong size")
            << QByteArray("setSubTextureData Invalid image size or format.")
            << Act([](QCustom3DVolume *v, QCustom3DLabel *) {
                   v->setTextureDimensions(4, 3, 2);
                   v->setTextureData(new QList<uchar>(4 * 3 * 2 * 4, 7));
                   // An X plane of this volume is 2 wide and 3 high, so a 4 x 3 image, the size of
                   // a Z plane, does not fit. Byte 0 belongs to X plane 0, so a write that went
                   // ahead would land on the byte checked below.
                   v->setSubTextureData(Qt::XAxis, 0, QImage(4, 3, QImage::Format_ARGB32));
                   return [v] { return v->textureData()->at(0) == 7; };
               });
    QTest::newRow("ARGB32 image for an 8-bit volume")
            << QByteArray("setSubTextureData Invalid image size or format.")
            << Act([](QCustom3DVolume *v, QCustom3DLabel *) {
                   v->setTextureFormat(QImage::Format_Indexed8);
                   v->setTextureDimensions(4, 3, 2);
                   // One byte per texel, and a width of 4 needs no row padding, so 24 bytes fill
                   // the volume.
                   v->setTextureData(new QList<uchar>(4 * 3 * 2, 7));
                   // The size is right for a Z plane here; the format alone causes the refusal.
                   v->setSubTextureData(Qt::ZAxis, 0, QImage(4, 3, QImage::Format_ARGB32));
                   return [v] { return v->textureData()->at(0) == 7; };
               });
}

void tst_CustomItems::refusalsWarnAndKeepTheValue()
{
    QFETCH(QByteArray, warning);
    QFETCH(Refusal, act);
    QCustom3DVolume volume;
    QCustom3DLabel label;
    QSignalSpy labelUpdates(&label, &QCustom3DItem::needUpdate);
    // Has to precede the call. The text must match in full, and the test also fails if the warning
    // is not given.
    QTest::ignoreMessage(QtWarningMsg, warning.constData());
    const std::function<bool()> unchanged = act(&volume, &label);
    QVERIFY(unchanged());
    // Only the label's updates are counted, because some rows make accepted changes to the volume
    // before the refused one.
    QCOMPARE(labelUpdates.size(), 0);
}

void tst_CustomItems::imagesBecomeTextureData_data()
{
    QTest::addColumn<QImage::Format>("first");
    QTest::addColumn<QImage::Format>("second");
    QTest::addColumn<QImage::Format>("volumeFormat");
    QTest::addColumn<int>("rowBytes");
    // Width 5: 8-bit rows are padded to 8 bytes, as QImage pads them.
    QTest::newRow("8-bit") << QImage::Format_Indexed8 << QImage::Format_Indexed8
                           << QImage::Format_Indexed8 << 8;
    QTest::newRow("ARGB32") << QImage::Format_ARGB32 << QImage::Format_ARGB32
                            << QImage::Format_ARGB32 << 20;
    // One image that is not 8-bit makes the whole volume ARGB32, so the 8-bit image is converted
    // as well and a row takes 5 * 4 = 20 bytes.
    QTest::newRow("mixed, converted") << QImage::Format_Indexed8 << QImage::Format_RGB32
                                      << QImage::Format_ARGB32 << 20;
}

void tst_CustomItems::imagesBecomeTextureData()
{
    QFETCH(QImage::Format, first);
    QFETCH(QImage::Format, second);
    QFETCH(QImage::Format, volumeFormat);
    QFETCH(int, rowBytes);
    const QList<QRgb> colors{ qRgb(255, 0, 0), qRgb(0, 0, 255) };
    const auto make = [&colors](QImage::Format format, int index) {
        QImage image(5, 3, format);
        // fill with an integer writes a raw pixel value. For an 8-bit image that is an index into
        // the colour table, for the 32-bit formats the colour itself.
        if (format == QImage::Format_Indexed8) {
            image.setColorTable(colors);
            image.fill(uint(index));
        } else {
            image.fill(colors.at(index));
        }
        return image;
    };
    QImage a = make(first, 0);
    QImage b = make(second, 1);
    QCustom3DVolume volume;
    // The returned list is the one the volume holds, as the comparison below shows, so the test
    // does not delete it.
    QList<uchar> *data = volume.createTextureData({ &a, &b });
    QVERIFY(data);
    QCOMPARE(volume.textureData(), data);
    QCOMPARE(volume.textureFormat(), volumeFormat);
    QCOMPARE(volume.textureDataWidth(), rowBytes);
    // Three rows in each of two slices: 8 * 3 * 2 = 48 bytes for the 8-bit row, 20 * 3 * 2 = 120
    // for the others.
    QCOMPARE(data->size(), qsizetype(rowBytes) * 3 * 2);
    QCOMPARE(volume.textureDepth(), 2);
    // Each slice reads back as its image.
    for (int z = 0; z < 2; ++z) {
        const QImage slice = volume.renderSlice(Qt::ZAxis, z);
        QCOMPARE(slice.size(), QSize(5, 3));
        // The far corner of the slice is read, red for slice 0 and blue for slice 1. The trip
        // through QColor makes the colour opaque, so alpha plays no part in the comparison.
        QCOMPARE(QColor(slice.pixel(4, 2)).rgb(), colors.at(z));
    }
}

void tst_CustomItems::imagesOfDifferentSizesLeaveNoData()
{
    QCustom3DVolume volume;
    volume.setTextureDimensions(2, 2, 2);
    // Valid old data, 2 * 2 * 2 * 4 = 32 bytes, has to be there first: otherwise the checks for a
    // null list and zero dimensions would hold without anything being cleared.
    volume.setTextureData(new QList<uchar>(32, 0));
    QImage a(4, 3, QImage::Format_ARGB32);
    QImage b(4, 2, QImage::Format_ARGB32);
    QTest::ignoreMessage(QtWarningMsg, "createTextureData Not all images were of the same size.");
    QVERIFY(!volume.createTextureData({ &a, &b }));
    QVERIFY(!volume.textureData());
    QCOMPARE(volume.textureWidth(), 0);
    QCOMPARE(volume.textureHeight(), 0);
    QCOMPARE(volume.textureDepth(), 0);
    // An empty list of images yields null too, with no warning announced for it.
    QVERIFY(!volume.createTextureData({}));
}

void tst_CustomItems::subTexturesLandOnTheirPlane_data()
{
    QTest::addColumn<Qt::Axis>("axis");
    QTest::addColumn<int>("index");
    // With a width of 4, plane 3 is the last along X. The rows take the ends of the axes, where an
    // index that is reversed or off by one shows.
    QTest::newRow("X plane 3") << Qt::XAxis << 3;
    QTest::newRow("Y plane 0") << Qt::YAxis << 0;
    QTest::newRow("Y plane 2, the last") << Qt::YAxis << 2;
    QTest::newRow("Z plane 1, the last") << Qt::ZAxis << 1;
}

void tst_CustomItems::subTexturesLandOnTheirPlane()
{
    QFETCH(Qt::Axis, axis);
    QFETCH(int, index);
    // 4 x 3 x 2: an X plane is 2 wide and 3 high, a Y plane 4 x 2, a Z
    // plane 4 x 3.
    std::unique_ptr<QCustom3DVolume> volume(coordinateVolume(4, 3, 2));
    // Supplies the size that an image for this axis needs, so the test does not work out width and
    // height per axis.
    const QImage before = volume->renderSlice(axis, index);
    QImage plane(before.size(), QImage::Format_ARGB32);
    // These colours cannot be mistaken for the volume's own: there red, green and blue are at most
    // 3 and alpha is 200. Since each pixel differs, a mirrored or swapped plane would also be
    // noticed.
    for (int y = 0; y < plane.height(); ++y) {
        for (int x = 0; x < plane.width(); ++x)
            plane.setPixel(x, y, qRgba(100 + x, 150 + y, 250, 255));
    }
    QSignalSpy changed(volume.get(), &QCustom3DVolume::textureDataChanged);
    volume->setSubTextureData(axis, index, plane);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(volume->renderSlice(axis, index), plane);
    // The texels beside the plane kept their coordinates.
    const int other = index == 0 ? 1 : 0;
    // Pixel (0, 0) of a neighbouring plane, predicted from its coordinates. In an X or Z plane it
    // is the texel with the other two coordinates at 0. A Y plane begins with the back slice, z =
    // 1, so for plane 0 the neighbour is plane 1 and the colour is (0, 1, 1).
    QRgb expected = qRgba(0, 0, other, 200);
    if (axis == Qt::XAxis)
        expected = qRgba(other, 0, 0, 200);
    else if (axis == Qt::YAxis)
        expected = qRgba(0, other, 1, 200);
    QCOMPARE(volume->renderSlice(axis, other).pixel(0, 0), expected);
}

void tst_CustomItems::subTextureWritesOutsideAreRefused_data()
{
    QTest::addColumn<Qt::Axis>("axis");
    QTest::addColumn<int>("index");
    // The indices valid for 4 x 3 x 2 are 0 to 2 along Y, 0 to 3 along X and 0 or 1 along Z. The
    // rows step just past an end.
    QTest::newRow("Y at the height") << Qt::YAxis << 3;
    QTest::newRow("X at the width") << Qt::XAxis << 4;
    QTest::newRow("Z below 0") << Qt::ZAxis << -1;
}

void tst_CustomItems::subTextureWritesOutsideAreRefused()
{
    QFETCH(Qt::Axis, axis);
    QFETCH(int, index);
    std::unique_ptr<QCustom3DVolume> volume(coordinateVolume(4, 3, 2));
    // A copy of the list, not the pointer, since the pointer would show any change on both sides
    // of the comparison.
    const QList<uchar> before = *volume->textureData();
    // As many bytes as the whole volume, 96, and so more than any one plane needs. The call
    // receives no length, so the refusal can depend only on the axis and index.
    const QByteArray texels(4 * 4 * 3 * 2, '\x7f');
    QTest::ignoreMessage(QtWarningMsg, "setSubTextureData Attempted to set invalid subtexture.");
    volume->setSubTextureData(axis, index, reinterpret_cast<const uchar *>(texels.constData()));
    QCOMPARE(*volume->textureData(), before);
    // Reading follows the same limits as writing, but answers with a null image.
    QVERIFY(volume->renderSlice(axis, index).isNull());
}

void tst_CustomItems::slicesScaleAlpha()
{
    std::unique_ptr<QCustom3DVolume> volume(coordinateVolume(4, 3, 2));
    QCOMPARE(volume->renderSlice(Qt::XAxis, 0).size(), QSize(2, 3));
    // The first row of a Y plane is the back slice's.
    QCOMPARE(volume->renderSlice(Qt::YAxis, 1).pixel(2, 0), qRgba(2, 1, 1, 200));
    // The texels have alpha 200, so a multiplier of 0.5 gives 100.
    volume->setAlphaMultiplier(0.5f);
    QCOMPARE(qAlpha(volume->renderSlice(Qt::ZAxis, 0).pixel(0, 0)), 100);
    // 200 * 2 would be 400, which is held at 255 rather than wrapping round.
    volume->setAlphaMultiplier(2.0f);
    QCOMPARE(qAlpha(volume->renderSlice(Qt::ZAxis, 0).pixel(0, 0)), 255);
}

void tst_CustomItems::eightBitRowsKeepTheirStrideInTheAtlas_data()
{
    QTest::addColumn<int>("width");
    // Covers every remainder of the width by 4, and so paddings of 0 to 3 bytes.
    for (int width : { 1, 2, 3, 4, 5, 6, 7, 9 })
        QTest::addRow("width %d", width) << width;
}

void tst_CustomItems::eightBitRowsKeepTheirStrideInTheAtlas()
{
    QFETCH(int, width);
    // Rows padded to 4 bytes in the data, tight in the atlas.
    QCustom3DVolume volume;
    volume.setTextureFormat(QImage::Format_Indexed8);
    volume.setTextureDimensions(width, 3, 2);
    const int stride = volume.textureDataWidth();
    QCOMPARE(stride, QImage(width, 1, QImage::Format_Indexed8).bytesPerLine());
    // 0xee is 238, while the largest texel written below is 100 + 20 + 8 = 128, so the value marks
    // padding and nothing else.
    QList<uchar> texels(stride * 3 * 2, 0xee);
    // Each value encodes its place. For width 5 the stride is 8, and texel (4, 2, 1) goes to byte
    // (3 + 2) * 8 + 4 = 44 with the value 124.
    for (int z = 0; z < 2; ++z)
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < width; ++x)
                texels[(z * 3 + y) * stride + x] = uchar(z * 100 + y * 10 + x);
    const VolumeTexture::Atlas atlas = VolumeTexture::layout(width, 3, 2, 4096);
    QByteArray out;
    VolumeTexture::pack(texels.constData(), stride, width, 3, 2, QImage::Format_Indexed8, atlas,
                        out);
    // One byte per texel and no gap between rows.
    QCOMPARE(out.size(), qsizetype(atlas.size.width()) * atlas.size.height());
    QVERIFY(!out.contains('\xee'));
    const int atlasWidth = atlas.size.width();
    for (int z = 0; z < 2; ++z) {
        // Slices fill the grid row by row: z % columns gives the column and z / columns the row,
        // each scaled by the slice's size in texels.
        const int left = (z % atlas.columns) * width;
        const int top = (z / atlas.columns) * 3;
        // The last texel of a slice's last row is where an error in the stride would have added up
        // the most.
        QCOMPARE(uchar(out[(top + 2) * atlasWidth + left + width - 1]),
                 uchar(z * 100 + 20 + width - 1));
    }
}

void tst_CustomItems::argbTexelsReachTheGpuAsRgba()
{
    const QRgb texel = qRgba(10, 20, 30, 40);
    QByteArray out;
    const VolumeTexture::Atlas atlas = VolumeTexture::layout(1, 1, 1, 16);
    VolumeTexture::pack(reinterpret_cast<const uchar *>(&texel), 4, 1, 1, 1,
                        QImage::Format_ARGB32, atlas, out);
    // In memory the texel may lie as blue, green, red, alpha; the output has red first on any
    // machine: 10, 20, 30, 40.
    QCOMPARE(out, QByteArray("\x0a\x14\x1e\x28", 4));
    // The array still holds the four bytes from above, so the equal result also shows that the
    // table replaces the contents instead of being appended.
    VolumeTexture::packColorTable({ texel }, out);
    QCOMPARE(out, QByteArray("\x0a\x14\x1e\x28", 4));
}

void tst_CustomItems::atlasFitsTheLargestTexture_data()
{
    QTest::addColumn<QList<int>>("whdMax");
    QTest::addColumn<QSize>("grid");
    // Eight slices of height 16 make a column of 128, well below 4096. The grid is given as
    // columns x rows.
    QTest::newRow("one column") << QList<int>{ 16, 16, 8, 4096 } << QSize(1, 8);
    // One column would be 128 * 128 = 16384 high. Only 4096 / 128 = 32 slices fit above each
    // other, so 128 slices need 4 columns.
    QTest::newRow("tiled when one column is too tall")
            << QList<int>{ 128, 128, 128, 4096 } << QSize(4, 32);
    QTest::newRow("too wide for the GPU") << QList<int>{ 5000, 4, 4, 4096 } << QSize(0, 0);
    // A single slice already fills the largest texture, so there is no room for the second.
    QTest::newRow("too many slices") << QList<int>{ 4096, 4096, 2, 4096 } << QSize(0, 0);
    QTest::newRow("no slices") << QList<int>{ 4, 4, 0, 4096 } << QSize(0, 0);
}

void tst_CustomItems::atlasFitsTheLargestTexture()
{
    QFETCH(QList<int>, whdMax);
    QFETCH(QSize, grid);
    const VolumeTexture::Atlas atlas =
            VolumeTexture::layout(whdMax[0], whdMax[1], whdMax[2], whdMax[3]);
    QCOMPARE(QSize(atlas.columns, atlas.rows), grid);
    // An atlas that cannot be built has no columns and no rows, and says so through isValid.
    QCOMPARE(atlas.isValid(), !grid.isEmpty());
    if (atlas.isValid()) {
        QVERIFY(atlas.size.width() <= whdMax[3] && atlas.size.height() <= whdMax[3]);
        // The grid may have spare cells, but must have one for each slice.
        QVERIFY(atlas.columns * atlas.rows >= whdMax[2]);
    }
}

// This main creates no GUI application, so a test that needs a window cannot be added here.
QTEST_GUILESS_MAIN(tst_CustomItems)
#include "tst_customitems.moc"
