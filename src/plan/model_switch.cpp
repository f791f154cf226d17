// The model switch: each model has its own code list, and a code's number on
// the wire is its position in that list, so codes cannot survive a switch.

#include "plan/channel_plan.h"

namespace tarvex {

void ChannelPlan::switch_model()
{
    codes.select_model(settings.model);
    const QString no_code = QStringLiteral("OFF");
    for (int i = 0; i < kRowCount; ++i) {
        ChannelRow& row = rows[i];
        row.tx_code = no_code;
        row.tx_chooser.text = no_code;
        row.tx_chooser.open = false;
        row.rx_code = no_code;
        on_rx_chooser_text_changed(i, no_code);   // its change event refreshes
        row.rx_chooser.open = false;
    }
    RESET_TEXT();
}

}  // namespace tarvex
