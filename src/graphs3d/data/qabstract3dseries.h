/*
 * Declares the public face of a 3D series: properties for QML and C++ whose values live in a
 * private object reached through d_func(). The setters emit their signal only when the stored
 * value really changes. The colour properties start out following the theme, and setting one takes
 * it out of the theme's control until a forced reset. The item label is read-only and is brought
 * up to date by reading it.
 */
#ifndef QABSTRACT3DSERIES_H
#define QABSTRACT3DSERIES_H

#include <plotaraglobal.h>
#include <qgraphstheme.h>

#include <QtCore/qobject.h>
#include <QtGui/qbrush.h>
#include <QtGui/qcolor.h>
#include <QtGui/qquaternion.h>
#include <QtGui/qvector3d.h>
#include <QtQml/qqml.h>

// A forward declaration is enough here, so users of this header do not depend on the private
// fields and these can change without altering the size of the public class.
class QAbstract3DSeriesPrivate;

// What every 3D series has: the mesh of its items, its colours and how they
// follow the theme, its name and the label of its selected item. A series
// owns its data proxy; a graph that shows the series becomes its parent.
class Q_PLOTARA_EXPORT QAbstract3DSeries : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Abstract3DSeries)
    QML_UNCREATABLE("")
    QML_ADDED_IN_VERSION(6, 6)
    Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")

    Q_PROPERTY(SeriesType type READ type CONSTANT)
    Q_PROPERTY(QString itemLabelFormat READ itemLabelFormat WRITE setItemLabelFormat NOTIFY itemLabelFormatChanged)
    Q_PROPERTY(bool visible READ isVisible WRITE setVisible NOTIFY visibilityChanged)
    Q_PROPERTY(Mesh mesh READ mesh WRITE setMesh NOTIFY meshChanged)
    Q_PROPERTY(bool meshSmooth READ isMeshSmooth WRITE setMeshSmooth NOTIFY meshSmoothChanged)
    Q_PROPERTY(QQuaternion meshRotation READ meshRotation WRITE setMeshRotation NOTIFY meshRotationChanged)
    Q_PROPERTY(QString userDefinedMesh READ userDefinedMesh WRITE setUserDefinedMesh NOTIFY userDefinedMeshChanged)
    Q_PROPERTY(QGraphsTheme::ColorStyle colorStyle READ colorStyle WRITE setColorStyle NOTIFY colorStyleChanged)
    Q_PROPERTY(QColor baseColor READ baseColor WRITE setBaseColor NOTIFY baseColorChanged)
    Q_PROPERTY(QLinearGradient baseGradient READ baseGradient WRITE setBaseGradient NOTIFY baseGradientChanged)
    Q_PROPERTY(QColor singleHighlightColor READ singleHighlightColor WRITE setSingleHighlightColor NOTIFY singleHighlightColorChanged)
    Q_PROPERTY(QLinearGradient singleHighlightGradient READ singleHighlightGradient WRITE setSingleHighlightGradient NOTIFY singleHighlightGradientChanged)
    Q_PROPERTY(QColor multiHighlightColor READ multiHighlightColor WRITE setMultiHighlightColor NOTIFY multiHighlightColorChanged)
    Q_PROPERTY(QLinearGradient multiHighlightGradient READ multiHighlightGradient WRITE setMultiHighlightGradient NOTIFY multiHighlightGradientChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString itemLabel READ itemLabel NOTIFY itemLabelChanged)
    Q_PROPERTY(bool itemLabelVisible READ isItemLabelVisible WRITE setItemLabelVisible NOTIFY itemLabelVisibilityChanged)

public:
    // Fixed when the series is constructed. setMesh() consults it to decide which meshes are
    // allowed.
    enum class SeriesType {
        None = 0,
        Bar = 1,
        Scatter = 2,
        Surface = 3,
    };
    Q_ENUM(SeriesType)

    enum class Mesh {
        // Has to be chosen through setMesh(); giving a file name to setUserDefinedMesh() does not
        // select it.
        UserDefined = 0,
        Bar = 1,
        Cube = 2,
        Pyramid = 3,
        Cone = 4,
        Cylinder = 5,
        BevelBar = 6,
        BevelCube = 7,
        Sphere = 8,
        // This mesh and the two after it are accepted by setMesh() for scatter series only.
        Minimal = 9,
        Arrow = 10,
        Point = 11,
    };
    Q_ENUM(Mesh)

    ~QAbstract3DSeries() override;

    // Never changes during the life of the series, which is why the property is CONSTANT and has
    // no signal.
    SeriesType type() const;

    QString itemLabelFormat() const;
    // The format may contain tags such as @xTitle, @xLabel and @seriesName, which are replaced
    // when the label of a point item is composed.
    void setItemLabelFormat(const QString &format);

    bool isVisible() const;
    void setVisible(bool visible);

    Mesh mesh() const;
    void setMesh(Mesh mesh);
    bool isMeshSmooth() const;
    void setMeshSmooth(bool enable);
    QQuaternion meshRotation() const;
    void setMeshRotation(const QQuaternion &rotation);
    // Invokable because it is not a property setter; QML could not call it otherwise. The result
    // is read back through meshRotation().
    Q_INVOKABLE void setMeshAxisAndAngle(const QVector3D &axis, float angle);
    QString userDefinedMesh() const;
    void setUserDefinedMesh(const QString &fileName);

    // Setting one of the properties in this group marks it as chosen by the user, even when the
    // value stays the same. Each has its own mark, so a fixed base colour does not stop the
    // highlight colours from following the theme.
    QGraphsTheme::ColorStyle colorStyle() const;
    void setColorStyle(QGraphsTheme::ColorStyle style);
    QColor baseColor() const;
    void setBaseColor(const QColor &color);
    // Returns the gradient as stored, with stops added at 0 and 1 where the one passed in did not
    // reach them. The highlight gradients behave the same way.
    QLinearGradient baseGradient() const;
    void setBaseGradient(const QLinearGradient &gradient);
    QColor singleHighlightColor() const;
    void setSingleHighlightColor(const QColor &color);
    QLinearGradient singleHighlightGradient() const;
    void setSingleHighlightGradient(const QLinearGradient &gradient);
    QColor multiHighlightColor() const;
    void setMultiHighlightColor(const QColor &color);
    QLinearGradient multiHighlightGradient() const;
    void setMultiHighlightGradient(const QLinearGradient &gradient);

    QString name() const;
    // Also makes the item label stale, since the label can include the name.
    void setName(const QString &name);

    // The label of the selected item, composed when first read after a
    // change; empty without a graph, while hidden or without a selection.
    QString itemLabel();
    bool isItemLabelVisible() const;
    void setItemLabelVisible(bool visible);

Q_SIGNALS:
    // The signals are emitted after the new value is stored, so a slot that calls the getter sees
    // the same value as the argument.
    void itemLabelFormatChanged(const QString &format);
    void visibilityChanged(bool visible);
    void meshChanged(QAbstract3DSeries::Mesh mesh);
    void meshSmoothChanged(bool enabled);
    void meshRotationChanged(const QQuaternion &rotation);
    void userDefinedMeshChanged(const QString &fileName);
    void colorStyleChanged(QGraphsTheme::ColorStyle style);
    void baseColorChanged(const QColor &color);
    // Carries the completed gradient, not necessarily the one given to the setter.
    void baseGradientChanged(const QLinearGradient &gradient);
    void singleHighlightColorChanged(const QColor &color);
    void singleHighlightGradientChanged(const QLinearGradient &gradient);
    void multiHighlightColorChanged(const QColor &color);
    void multiHighlightGradientChanged(const QLinearGradient &gradient);
    void nameChanged(const QString &name);
    // Emitted from within itemLabel(), when a read finds that the composed text differs from the
    // previous one.
    void itemLabelChanged(const QString &label);
    void itemLabelVisibilityChanged(bool visible);

protected:
    // Protected, so that only derived classes create a series, each passing in its own private
    // object.
    QAbstract3DSeries(QAbstract3DSeriesPrivate &dd, QObject *parent);

private:
    Q_DECLARE_PRIVATE(QAbstract3DSeries)
    Q_DISABLE_COPY_MOVE(QAbstract3DSeries)
};

#endif // QABSTRACT3DSERIES_H
