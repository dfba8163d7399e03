/*
 * Constructs a point at (0, 0), QPointF's default, under its parent.
 */
#include "qxypoint.h"

QXYPoint::QXYPoint(QObject *parent)
    : QObject(parent)
{
}

QXYPoint::~QXYPoint() = default;
