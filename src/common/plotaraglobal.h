#ifndef PLOTARAGLOBAL_H
#define PLOTARAGLOBAL_H

#include <QtCore/qglobal.h>

#if defined(PLOTARA_BUILD_LIBRARY)
#  define Q_PLOTARA_EXPORT Q_DECL_EXPORT
#else
#  define Q_PLOTARA_EXPORT Q_DECL_IMPORT
#endif

// Private classes that tests and the widget library reach into.
#define Q_PLOTARA_PRIVATE_EXPORT Q_PLOTARA_EXPORT

#endif // PLOTARAGLOBAL_H
