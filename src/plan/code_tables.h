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
    void load_tones_normal();
    // Slots 0..265 get the Professional names.
    void load_tones_professional();
    // The list of a model text and its tone_count: "2:Professional" exactly
    // selects the Professional list, any other text the Normal one.
    void select_model(const QString& model);

    using Slots = std::array<QString, kSlots>;

    const Slots& tone_list() const { return tone_list_->names; }
    // The last index offered: 99 for Normal, 265 for Professional.
    qint16 tone_count() const { return tone_count_; }
    void set_tone_count(qint16 count) { tone_count_ = count; }

    // tone_list entries 0..tone_count, in index order.
    QStringList offered() const;
    // Number of names offered (tone_count + 1).
    int offered_count() const;
    // Position of a name in the offered list (exact match), or the list's length.
    int position_of(const QString& name) const;
    // Entry of the offered list at a position, or an empty text.
    QString name_at(int position) const;

    bool operator==(const CodeTables& other) const
    {
        return (tone_list_ == other.tone_list_ || tone_list() == other.tone_list())
            && tone_count_ == other.tone_count_;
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
    const Filling* tone_list_;
    qint16 tone_count_ = 99;
};

}  // namespace tarvex
