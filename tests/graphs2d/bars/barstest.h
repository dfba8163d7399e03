#ifndef BARSTEST_H
#define BARSTEST_H

// Helpers of the bar series tests.

#include <QtCore/qdebug.h>
#include <QtCore/qlist.h>
#include <QtTest/qtest.h>

#include <algorithm>

namespace BarsTest {

template <typename T>
QByteArray listText(const QList<T> &list)
{
    QString text;
    QDebug(&text) << list;
    return text.toUtf8();
}

} // namespace BarsTest

// Lists of numbers compared element by element: QList's own comparison of
// two empty lists hands memcmp null pointers, which UBSan reports.
#define COMPARE_LIST(actual, expected)                                                             \
    do {                                                                                           \
        const auto actual_ = (actual);                                                             \
        const auto expected_ = (expected);                                                         \
        QVERIFY2(std::equal(actual_.cbegin(), actual_.cend(), expected_.cbegin(),                  \
                            expected_.cend()),                                                     \
                 (BarsTest::listText(actual_) + " != " + BarsTest::listText(expected_))            \
                         .constData());                                                            \
    } while (false)

#endif // BARSTEST_H
