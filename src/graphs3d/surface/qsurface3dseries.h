/*
 * Declares the series that owns a surface's grid and drawing settings. The grid lives in the
 * series, while the data proxy edits it and reports each kind of edit, so code that needs the
 * points reads them here and code that changes single rows or items goes through the proxy. Each
 * property pairs its getter with a change signal, and all but the flat shading support can be
 * written.
 */
#ifndef QSURFACE3DSERIES_H
#define QSURFACE3DSERIES_H

#include <qabstract3dseries.h>
#include <qsurfacedataproxy.h>

#include <QtCore/qpoint.h>
#include <QtGui/qcolor.h>
#include <QtGui/qimage.h>

class QSurface3DSeriesPrivate;

// A surface: a regular grid of points, how it is drawn (surface, wireframe,
// flat shading, texture) and the selected point (x the column, y the row).
class Q_PLOTARA_EXPORT QSurface3DSeries : public QAbstract3DSeries
{
    Q_OBJECT
    QML_NAMED_ELEMENT(QSurface3DSeries)
    QML_UNCREATABLE("Trying to create uncreatable: QSurface3DSeries, use Surface3DSeries instead.")
    QML_ADDED_IN_VERSION(6, 6)
    Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")

    Q_PROPERTY(QSurfaceDataProxy *dataProxy READ dataProxy WRITE setDataProxy NOTIFY dataProxyChanged)
    Q_PROPERTY(QPoint selectedPoint READ selectedPoint WRITE setSelectedPoint NOTIFY selectedPointChanged)
    Q_PROPERTY(bool flatShadingEnabled READ isFlatShadingEnabled WRITE setFlatShadingEnabled NOTIFY flatShadingEnabledChanged)
    Q_PROPERTY(bool flatShadingSupported READ isFlatShadingSupported NOTIFY flatShadingSupportedChanged)
    Q_PROPERTY(QSurface3DSeries::DrawFlags drawMode READ drawMode WRITE setDrawMode NOTIFY drawModeChanged)
    Q_PROPERTY(QImage texture READ texture WRITE setTexture NOTIFY textureChanged)
    Q_PROPERTY(QString textureFile READ textureFile WRITE setTextureFile NOTIFY textureFileChanged)
    Q_PROPERTY(QColor wireframeColor READ wireframeColor WRITE setWireframeColor NOTIFY wireframeColorChanged)
    Q_PROPERTY(QSurfaceDataArray dataArray READ dataArray WRITE setDataArray NOTIFY dataArrayChanged)

public:
    // The values are separate bits, so 1 | 2 = 3 asks for both; a mode with neither bit is refused
    // by setDrawMode().
    enum class DrawFlag {
        DrawWireframe = 1,
        DrawSurface = 2,
        DrawSurfaceAndWireframe = DrawWireframe | DrawSurface,
    };
    Q_ENUM(DrawFlag)
    Q_DECLARE_FLAGS(DrawFlags, DrawFlag)
    Q_FLAG(DrawFlags)

    explicit QSurface3DSeries(QObject *parent = nullptr);
    // A null dataProxy makes the series create an empty proxy of its own.
    explicit QSurface3DSeries(QSurfaceDataProxy *dataProxy, QObject *parent = nullptr);
    ~QSurface3DSeries() override;

    QSurfaceDataProxy *dataProxy() const;
    void setDataProxy(QSurfaceDataProxy *proxy);

    QPoint selectedPoint() const;
    void setSelectedPoint(QPoint position);
    // The point (-1, -1), which stands for no selection and is the value a new series starts with.
    static QPoint invalidSelectionPosition();

    bool isFlatShadingEnabled() const;
    void setFlatShadingEnabled(bool enabled);
    bool isFlatShadingSupported() const;

    DrawFlags drawMode() const;
    void setDrawMode(DrawFlags mode);

    QImage texture() const;
    // Also clears textureFile(), as the image then no longer stems from a named file.
    void setTexture(const QImage &texture);
    QString textureFile() const;
    void setTextureFile(const QString &filename);

    QColor wireframeColor() const;
    void setWireframeColor(const QColor &color);

    // The grid as it is; the graph reads it without a copy.
    const QSurfaceDataArray &dataArray() const;
    // Takes a grid only if its rows are equally long; otherwise the old one stays. It announces
    // the change through dataArrayChanged() alone, not through the proxy's signals.
    void setDataArray(const QSurfaceDataArray &newDataArray);
    // These two change the grid without a signal. A cleared row stays in the grid with no items,
    // so readers must check each row's own length.
    void clearRow(qsizetype rowIndex);
    void clearArray();

Q_SIGNALS:
    void dataProxyChanged(QSurfaceDataProxy *proxy);
    void selectedPointChanged(QPoint position);
    void flatShadingEnabledChanged(bool enable);
    void flatShadingSupportedChanged(bool enable);
    void drawModeChanged(QSurface3DSeries::DrawFlags mode);
    void textureChanged(const QImage &image);
    void textureFileChanged(const QString &filename);
    void wireframeColorChanged(const QColor &color);
    // The pointer leads to the series' own grid, not to a copy, so later edits show through it.
    void dataArrayChanged(const QSurfaceDataArray *array);

private:
    Q_DECLARE_PRIVATE(QSurface3DSeries)
    Q_DISABLE_COPY_MOVE(QSurface3DSeries)
};

Q_DECLARE_OPERATORS_FOR_FLAGS(QSurface3DSeries::DrawFlags)

#endif // QSURFACE3DSERIES_H
