// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whoever keeps the records of the operations on radios: the register (its
// local database and the shop's shared server), or nobody (a build without
// Qt SQL, a test that wants no records). The operations know only this, so
// that they need no database to run and never wait for one.

#include "register/register_record.h"

namespace tarvex {

class RecordKeeper {
public:
    virtual ~RecordKeeper() = default;
    // An operation on a radio has begun: its record is kept as
    // "interrupted" until finish() says how it ended.
    virtual void begin(const RegisterRecord& record) = 0;
    virtual void finish(const RegisterRecord& record) = 0;
};

}  // namespace tarvex
