// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/plan_findings_window.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "languages/translated_texts.h"

namespace tarvex {
namespace {

// Builds a dialog with a profile chooser, a findings list and a summary line, and refills it on
// each call of show_findings. Each row carries its channel number under this role, so activating a
// row reads the number back instead of parsing the translated text. What the user picks leaves
// only as signals; the dialog itself neither checks the plan nor changes it.
constexpr int kChannelRole = Qt::UserRole;

}  // namespace

PlanFindingsWindow::PlanFindingsWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CheckPlan"));
    auto* texts = new TranslatedTexts(this);
    auto* layout = new QVBoxLayout(this);

    auto* form = new QFormLayout;
    profiles_ = new QComboBox(this);
    profiles_->setObjectName(QStringLiteral("profile_chooser"));
    profiles_->addItem(QString(), QString());   // the region's suggestion, named in show_findings
    for (const RegionProfile& profile : region_profiles())
        profiles_->addItem(QLatin1String(profile.name), QLatin1String(profile.key));
    auto* profile_label = new QLabel(this);
    profile_label->setBuddy(profiles_);
    form->addRow(profile_label, profiles_);
    layout->addLayout(form);

    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("findings_list"));
    list_->setRootIsDecorated(false);
    list_->header()->setStretchLastSection(true);
    layout->addWidget(list_, 1);

    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("findings_summary"));
    layout->addWidget(summary_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    layout->addWidget(buttons);
    // The Close button has the reject role, so a click arrives as rejected.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);

    // A double-click, or Enter on the keyboard.
    connect(list_, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { emit channel_chosen(item->data(0, kChannelRole).toInt()); });
    // currentIndexChanged also fires when code changes the index. Connecting after the items are
    // added keeps the first addItem, which moves the index from -1 to 0, from being announced as a
    // choice.
    connect(profiles_, &QComboBox::currentIndexChanged, this,
            [this](int index) { emit profile_chosen(profiles_->itemData(index).toString()); });
    texts->keep([this, profile_label] {
        setWindowTitle(tr("Check Plan"));
        profiles_->setAccessibleName(tr("Region profile"));
        profile_label->setText(tr("Region profile:"));
        list_->setAccessibleName(tr("Findings"));
        list_->setHeaderLabels({tr("Channel"), tr("Level"), tr("Finding")});
    });
    resize(720, 360);
}

void PlanFindingsWindow::show_findings(const QList<PlanFinding>& findings, const QString& profile_key,
                                       const RegionProfile& suggested)
{
    {
        // Without the blocker, setting the index below would emit profile_chosen as if the user
        // had picked a profile.
        const QSignalBlocker quiet(profiles_);
        profiles_->setItemText(0, tr("As the region suggests (%1)").arg(QLatin1String(suggested.name)));
        // findData gives -1 for a key that is not in the list; max turns that into 0, the region's
        // suggestion.
        profiles_->setCurrentIndex(std::max(0, profiles_->findData(profile_key)));
    }
    // Deletes the old items, so item pointers taken from list() do not outlive this call.
    list_->clear();
    for (const PlanFinding& finding : findings) {
        // Passing list_ as parent appends the row and gives the tree ownership. Channel 0 reads
        // "settings", channel 3 reads "ch 3".
        auto* item = new QTreeWidgetItem(list_, {finding.channel == 0 ? finding_words(QT_TRANSLATE_NOOP("tarvex::PlanFindings", "settings"))
                                                                      : finding_words(QT_TRANSLATE_NOOP("tarvex::PlanFindings", "ch %1")).arg(finding.channel),
                                                 finding_level_name(finding.level), finding.text});
        item->setData(0, kChannelRole, finding.channel);
        // The last column is only as wide as the window leaves it, so the tooltip repeats a text
        // that may be cut off.
        item->setToolTip(2, finding.text);
    }
    list_->resizeColumnToContents(0);
    list_->resizeColumnToContents(1);
    summary_->setText(findings_summary(count_findings(findings)));
}

}  // namespace tarvex
