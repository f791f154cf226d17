// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed choice lists of the plan's choosers.

#include "plan/channel_plan.h"

namespace tarvex {
namespace {

// Includes last when the steps land on it: 100, 900, 100 gives nine texts, "100" to "900". The
// step must be positive or the loop does not advance towards its end; a first above last gives an
// empty list.
QStringList numbers(int first, int last, int step)
{
    QStringList list;
    for (int n = first; n <= last; n += step)
        list.append(QString::number(n));
    return list;
}

}  // namespace

const QStringList& region_list()
{
    static const QStringList list = {QStringLiteral("1:USA"), QStringLiteral("2:CHINA"),
                                     QStringLiteral("3:Taiwan"), QStringLiteral("4:custom")};
    return list;
}

const QStringList& channel_count_list()
{
    static const QStringList list = numbers(1, kRowCount, 1);
    return list;
}

const QStringList& freq_step_list()
{
    static const QStringList list = numbers(100, 900, 100);
    return list;
}

// CodeTables::select_model compares against "2:Professional" exactly and takes any other text as
// Normal, so a changed spelling here would silently select the Normal codes.
const QStringList& model_list()
{
    static const QStringList list = {QStringLiteral("1:Normal"), QStringLiteral("2:Professional")};
    return list;
}

// The enabled state comes first here, while off_on_list starts with "OFF", so positions do not
// carry over between the two.
const QStringList& tx_enable_list()
{
    static const QStringList list = {QStringLiteral("Enable"), QStringLiteral("Disable")};
    return list;
}

const QStringList& bandwidth_list()
{
    static const QStringList list = {QStringLiteral("narrow"), QStringLiteral("wide")};
    return list;
}

const QStringList& off_on_list()
{
    static const QStringList list = {QStringLiteral("OFF"), QStringLiteral("ON")};
    return list;
}

}  // namespace tarvex
