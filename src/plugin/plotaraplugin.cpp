// The QML engine loads this plug-in when it meets `import Plotara` in a
// program that does not link the Plotara library itself. The plug-in only has
// to pull the library in: the library registers its types and resources
// through its own static initialisers.

#include <QtQml/qqmlextensionplugin.h>

extern void qml_register_types_Plotara();
Q_GHS_KEEP_REFERENCE(qml_register_types_Plotara)

class PlotaraPlugin : public QQmlEngineExtensionPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QQmlEngineExtensionInterface_iid URI "Plotara")

public:
    explicit PlotaraPlugin(QObject *parent = nullptr)
        : QQmlEngineExtensionPlugin(parent)
    {
        // Referencing the registration function makes the linker keep the
        // dependency on the Plotara library.
        volatile auto registration = &qml_register_types_Plotara;
        Q_UNUSED(registration);
    }
};

#include "plotaraplugin.moc"
