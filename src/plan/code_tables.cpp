// SPDX-License-Identifier: GPL-3.0-or-later
#include "plan/code_tables.h"

#include <algorithm>

namespace tarvex {
namespace {

// The Normal model: "OFF", the 38 classic EIA tones, then 83 DCS codes of
// which only the first 61 (up to "D503") are offered.
const char* const kNormalNames[] = {
    "OFF",
    "67.0", "71.9", "74.4", "77.0", "79.7", "82.5", "85.4", "88.5", "91.5", "94.8",
    "97.4", "100", "103.5", "107.2", "110.9", "114.8", "118.8", "123", "127.3", "131.8",
    "136.5", "141.3", "146.2", "151.4", "156.7", "162.2", "167.9", "173.8", "179.9", "186.2",
    "192.8", "203.5", "210.7", "218.1", "225.7", "233.6", "241.8", "250.3",
    "D023", "D025", "D026", "D031", "D032", "D043", "D047", "D051", "D054", "D065",
    "D071", "D072", "D073", "D074", "D114", "D115", "D116", "D125", "D131", "D132",
    "D134", "D143", "D152", "D155", "D156", "D162", "D165", "D172", "D174", "D205",
    "D223", "D226", "D243", "D244", "D245", "D251", "D261", "D263", "D265", "D271",
    "D306", "D311", "D315", "D331", "D343", "D346", "D351", "D364", "D365", "D371",
    "D411", "D412", "D413", "D423", "D431", "D432", "D445", "D464", "D465", "D466",
    "D503", "D506", "D516", "D532", "D546", "D565", "D606", "D612", "D624", "D627",
    "D631", "D632", "D654", "D662", "D664", "D703", "D712", "D723", "D731", "D732",
    "D734", "D743", "D754",
};
constexpr int kNormalSlots = 122;
static_assert(std::size(kNormalNames) == kNormalSlots);

// The Professional model: "OFF", the 50-tone set, five extra tones kept in the
// radio's own order, then 105 DCS codes. The inverted codes follow them.
const char* const kProfessionalNames[] = {
    "OFF",
    "67.0", "69.3", "71.9", "74.4", "77.0", "79.7", "82.5", "85.4", "88.5", "91.5",
    "94.8", "97.4", "100", "103.5", "107.2", "110.9", "114.8", "118.8", "123", "127.3",
    "131.8", "136.5", "141.3", "146.2", "151.4", "156.7", "159.8", "162.2", "165.5", "167.9",
    "171.3", "173.8", "177.3", "179.9", "183.5", "186.2", "189.9", "192.8", "196.6", "199.5",
    "203.5", "206.5", "210.7", "218.1", "225.7", "229.1", "233.6", "241.8", "250.3", "254.1",
    "95.2", "125.4", "143.1", "175.1", "245.1",
    "D023", "D025", "D026", "D031", "D032", "D036", "D043", "D047", "D051", "D053",
    "D054", "D065", "D071", "D072", "D073", "D074", "D114", "D115", "D116", "D122",
    "D125", "D131", "D132", "D134", "D143", "D145", "D152", "D155", "D156", "D162",
    "D165", "D172", "D174", "D205", "D212", "D223", "D225", "D226", "D243", "D244",
    "D245", "D246", "D251", "D252", "D255", "D261", "D263", "D265", "D266", "D271",
    "D274", "D306", "D311", "D315", "D325", "D331", "D332", "D343", "D346", "D351",
    "D356", "D364", "D365", "D371", "D411", "D412", "D413", "D423", "D431", "D432",
    "D445", "D446", "D452", "D454", "D455", "D462", "D464", "D465", "D466", "D503",
    "D506", "D516", "D523", "D526", "D532", "D546", "D565", "D606", "D612", "D624",
    "D627", "D631", "D632", "D645", "D654", "D662", "D664", "D703", "D712", "D723",
    "D731", "D732", "D734", "D743", "D754",
};
constexpr int kFirstProfessionalDcs = 56;
constexpr int kProfessionalDcsCount = 105;
static_assert(std::size(kProfessionalNames) == kFirstProfessionalDcs + kProfessionalDcsCount);
static_assert(kFirstProfessionalDcs + 2 * kProfessionalDcsCount == CodeTables::kSlots);

constexpr qint16 kNormalLastOffered = 99;
constexpr qint16 kProfessionalLastOffered = CodeTables::kSlots - 1;

// The slots as the three fillings they can have, each made once. Loading the
// Professional names fills every slot; loading the Normal names fills the
// first 122 and leaves the rest as they were: empty from start-up, or the
// Professional names after that model was chosen once. Nothing else writes
// the slots, so a plan points at one of these instead of holding its own.
using Slots = CodeTables::Slots;
using Filling = CodeTables::Filling;

// A filling with its index: the first slot of each text, so that a name
// repeated further down (the empty slots) keeps the number it first had.
Filling filling_of(const Slots& names)
{
    Filling filling{names, {}};
    filling.first_position.reserve(CodeTables::kSlots);
    for (int i = CodeTables::kSlots - 1; i >= 0; --i)
        filling.first_position.insert(names[i], i);
    return filling;
}

Slots names_from(const char* const* names, int count)
{
    Slots filling;
    for (int i = 0; i < count; ++i)
        filling[i] = QString::fromLatin1(names[i]);
    return filling;
}

const Filling& professional_filling()
{
    static const Filling filling = [] {
        const int named = int(std::size(kProfessionalNames));
        Slots names = names_from(kProfessionalNames, named);
        // The inverted DCS codes: the same digits with "I" in place of "D".
        for (int i = named; i < CodeTables::kSlots; ++i)
            names[i] = QLatin1Char('I') + names[i - kProfessionalDcsCount].mid(1);
        return filling_of(names);
    }();
    return filling;
}

const Filling& normal_filling()
{
    static const Filling filling = filling_of(names_from(kNormalNames, kNormalSlots));
    return filling;
}

// The Normal names over what the Professional names left in the higher slots.
const Filling& normal_over_professional_filling()
{
    static const Filling filling = [] {
        Slots names = professional_filling().names;
        std::copy_n(normal_filling().names.begin(), kNormalSlots, names.begin());
        return filling_of(names);
    }();
    return filling;
}

}  // namespace

CodeTables::CodeTables() : code_slots_(&normal_filling())
{
    last_offered_position_ = kNormalLastOffered;
}

void CodeTables::load_normal_codes()
{
    if (code_slots_ == &professional_filling())
        code_slots_ = &normal_over_professional_filling();
    // Otherwise the first 122 slots hold the Normal names already.
}

void CodeTables::load_professional_codes()
{
    code_slots_ = &professional_filling();
}

void CodeTables::select_model(const QString& model)
{
    if (model == QLatin1String("2:Professional")) {
        load_professional_codes();
        last_offered_position_ = kProfessionalLastOffered;
    } else {
        load_normal_codes();
        last_offered_position_ = kNormalLastOffered;
    }
}

QStringList CodeTables::offered() const
{
    QStringList names;
    const int last = qBound(-1, int(last_offered_position_), kSlots - 1);
    names.reserve(last + 1);
    for (int i = 0; i <= last; ++i)
        names.append(code_slots_->names[i]);
    return names;
}

int CodeTables::offered_count() const
{
    return qBound(-1, int(last_offered_position_), kSlots - 1) + 1;
}

int CodeTables::position_of(const QString& name) const
{
    // The first slot holding the name; a name first found past the offered
    // ones is not offered at all.
    const int count = offered_count();
    const int first = code_slots_->first_position.value(name, count);
    return first < count ? first : count;
}

QString CodeTables::name_at(int position) const
{
    if (position < 0 || position >= offered_count())
        return QString();
    return code_slots_->names[position];
}

}  // namespace tarvex
