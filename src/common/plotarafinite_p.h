#ifndef PLOTARAFINITE_P_H
#define PLOTARAFINITE_P_H

//
//  W A R N I N G
//  -------------
//
// This file is not part of the Plotara API. It exists for the implementation
// of the library and may change from version to version without notice.

#include <QtCore/qglobal.h>

#include <cmath>

namespace Plotara {

// The rule of the value setters: a NaN or infinite value is refused with
// this warning.
inline bool isFiniteOrWarn(qreal value)
{
    if (std::isfinite(value))
        return true;
    qWarning("Ignored NaN, Inf, or -Inf value.");
    return false;
}

} // namespace Plotara

#endif // PLOTARAFINITE_P_H
