// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two code lists of the radio. A name's position in the offered list is
// its number on the wire, so the order of these tables is protocol.

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>

namespace tarvex {

// The name of no code, the first entry of both lists: no tone, no DCS.
inline const QString kNoCode = QStringLiteral("OFF");

class CodeTables {
public:
    static constexpr int kSlots = 266;

    CodeTables();   // the Normal state of start-up

    // Slots 0..121 get the Normal names; other slots keep what they held.
    void load_normal_codes();
    // Slots 0..265 get the Professional names.
    void load_professional_codes();
    // The list of a model text and its last_offered_position: "2:Professional" exactly
    // selects the Professional list, any other text the Normal one.
    void select_model(const QString& model);

    using Slots = std::array<QString, kSlots>;

    const Slots& code_slots() const { return code_slots_->names; }
    // The last index offered: 99 for Normal, 265 for Professional.
    qint16 last_offered_position() const { return last_offered_position_; }
    void set_last_offered_position(qint16 count) { last_offered_position_ = count; }

    // code_slots entries 0..last_offered_position, in index order.
    QStringList offered() const;
    // Number of names offered (last_offered_position + 1).
    int offered_count() const;
    // Position of a name in the offered list (exact match), or the list's length.
    int position_of(const QString& name) const;
    // Entry of the offered list at a position, or an empty text.
    QString name_at(int position) const;

    bool operator==(const CodeTables& other) const
    {
        return (code_slots_ == other.code_slots_ || code_slots() == other.code_slots())
            && last_offered_position_ == other.last_offered_position_;
    }

    // One way the slots can be filled, with where each text first appears.
    struct Filling {
        Slots names;
        QHash<QString, int> first_position;
    };

private:
    // The slots only ever hold one of three fillings (see code_tables.cpp),
    // each made once and shared, so a plan copies a pointer, not 266 texts,
    // and finding a code's number is one look-up, not a walk down the list.
    const Filling* code_slots_;
    qint16 last_offered_position_ = 99;
};

}  // namespace tarvex
