// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words of the plan's refusals and reports (a write-time rule's detail,
// a refused row move, a difference line) in the language the program speaks:
// the window's choice, the tool's locale. The source texts are the program's
// own and stay exactly as they are where no translation is installed (the C
// and English locales). Plan values inside them are data and stay as given.

#include <QCoreApplication>

namespace tarvex {

struct PlanWords {
    Q_DECLARE_TR_FUNCTIONS(tarvex::PlanWords)
};

}  // namespace tarvex
