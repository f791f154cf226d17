#pragma once
// The link to the radio: one object that owns the link state, the reply timer
// Timer3 and the serial port, and runs the operations. Only one operation owns
// the link at a time; a second one asked for meanwhile is refused.
//
// (Public surface agreed between the layers; the link's own files fill in the
// private side.)

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

#include "link/host.h"
#include "link/link_state.h"
#include "link/serial_port.h"

namespace tarvex {

class ChannelPlan;

enum class OperationResult {
    Ok,                // "Write OK" / "Read OK" / service success
    Refused,           // another operation owns the link; nothing was done
    PlanRejected,      // check_plan (or the frame-size rule) refused the plan; nothing sent
    PortClosed,        // the port was not open; nothing sent
    TimedOut,          // the radio did not answer ("Transmission Error，Check Radio", "Read Error", "Read Timeout")
    TransmissionError, // anything else that ended the operation ("Transmission ERROR")
};

class Link : public QObject {
    Q_OBJECT
public:
    Link(ChannelPlan& plan, Host& host, std::unique_ptr<SerialPort> port,
         QObject* parent = nullptr);
    ~Link() override;

    LinkState& state();
    SerialPort& port();
    ChannelPlan& plan();
    Host& host();

    // (Re)opens the port on COM `port_number` with "9600,n,8,1". Throws
    // PortError carrying 8002 (no such port), 8005 (held by another program)
    // or another number.
    void Set_Com(qint16 port_number);
    bool port_open() const;

    // Tests run the link's intervals faster: 1.0 in the product, e.g. 0.02 in tests.
    void set_time_scale(double scale);

    // True while an operation owns the link.
    bool busy() const;

    OperationResult write_radio();
    OperationResult read_radio();

    // The close box of the progress window: buttons back, Timer3 off, bar to 0.
    // A wait in progress still ends, in bounded time, as a time-out.
    void progress_window_closed();

    // Test mode: receives every complete reply while monitor_mode is 1.
    void set_display_Monit(std::function<void()> handler);
};

}  // namespace tarvex
