// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/tool_records.h"

#include <QFile>
#include <QFileInfo>

#include <memory>

#include "cli/console_text.h"

#ifdef TARVEX_HAS_REGISTER
#include "cli/register_option.h"
#include "register/radio_register.h"
#endif

namespace tarvex::cli {
namespace {

// Stands for the register for the whole run, so that a record that ends
// after the register closed (an operation dropped as the tool exits) goes
// nowhere instead of to a register that is gone.
class ToolRecords : public RecordKeeper {
public:
    void begin(const RegisterRecord& record) override
    {
#ifdef TARVEX_HAS_REGISTER
        if (register_)
            register_->begin(record);
#else
        Q_UNUSED(record);
#endif
    }
    void finish(const RegisterRecord& record) override
    {
#ifdef TARVEX_HAS_REGISTER
        if (register_)
            register_->finish(record);
#else
        Q_UNUSED(record);
#endif
    }

#ifdef TARVEX_HAS_REGISTER
    std::unique_ptr<RadioRegister> register_;
#endif
};

ToolRecords& the_records()
{
    static ToolRecords records;
    return records;
}

}  // namespace

RecordKeeper* tool_records(const CommandArguments& arguments)
{
#ifdef TARVEX_HAS_REGISTER
    ToolRecords& records = the_records();
    if (!records.register_) {
        records.register_ = std::make_unique<RadioRegister>(register_settings(arguments));
        QObject::connect(records.register_.get(), &RadioRegister::notice,
                         [](const QString& sentence) { print_error(sentence); });
        for (const QString& sentence : records.register_->notices())
            print_error(sentence);
    }
    return &records;
#else
    Q_UNUSED(arguments);
    return nullptr;
#endif
}

void close_tool_records()
{
#ifdef TARVEX_HAS_REGISTER
    the_records().register_.reset();
#endif
}

RecordedPlan recorded_plan_of(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {QFileInfo(path).fileName(), QString()};
    return recorded_plan_file(path, file.readAll());
}

QString radio_id_line(const std::optional<quint32>& id)
{
    return id ? QStringLiteral("Radio ID: %1").arg(*id) : QStringLiteral("Radio ID: none (the radio did not tell it)");
}

}  // namespace tarvex::cli
