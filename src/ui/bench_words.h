// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a bench row says once its radio is done: the result in one word and
// the reason, and after a stop or a failure what the radio now holds, from
// how far its job had got.

#include <QCoreApplication>
#include <QString>

#include "ops/radio_job.h"

namespace tarvex {

class BenchWords {
    Q_DECLARE_TR_FUNCTIONS(tarvex::BenchWords)
public:
    // "Verified", "Written", "Read", "ID written", "Failed", "Not opened", "Stopped".
    static QString result_word(FleetOperation operation, const RadioOutcome& outcome);
    // The result and its reason, as the row's result column shows it (a
    // radio written as meant needs none):
    // "Failed: Transmission Error，Check Radio. The radio may hold part of the new plan: write it again."
    static QString result_text(const RadioTask& task, const RadioOutcome& outcome);
    // What the radio holds after a stop or a failure; empty when it is plain
    // (a radio written as meant, a port that did not open).
    static QString radio_holds(const RadioTask& task, const RadioOutcome& outcome);
};

}  // namespace tarvex
