// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the simulated radio behaves on the line: the faults it can show on
// request (for the tests, and for anyone who wants to see the error paths)
// and its timing. The engine applies the protocol faults; the pseudo-terminal
// binding applies the timing, the echo timing and the idle noise.

#include <QtGlobal>

namespace tarvex {

struct SimRadioOptions {
    // A dead radio: requests are logged but never answered, no reports.
    bool silent = false;
    // The first answer_from - 1 complete requests are not heard at all
    // (neither answered nor acted on); 1 answers from the first.
    int answer_from = 1;
    // A "W" or "R" for channel index >= stop_at_channel hangs the radio: that
    // request and everything after it stay unanswered. -1: never.
    int stop_at_channel = -1;
    // Every request after the stop_after-th one hangs the radio, as one whose
    // battery gives out part-way through a session (a write and the read that
    // checks it). -1: never.
    int stop_after = -1;
    // A "W" for this channel index is acknowledged but stored with its
    // bandwidth bit flipped, as a radio with a failing memory cell would
    // keep it; a read shows the fault. -1: every channel is stored as sent.
    int misstore_channel = -1;
    // The ID read ("[") is heard but never answered, as by a radio whose
    // firmware knows no ID; everything else is answered as usual.
    bool no_id = false;
    // Every frame the radio sends carries a checksum one too high.
    bool bad_checksum = false;
    // Every frame the radio sends is cut after its first cut_short_keep bytes.
    bool cut_short = false;
    int cut_short_keep = 2;
    // One to four random bytes outside "=".."F" go out before every frame.
    bool noise = false;
    // Random noise bytes also arrive now and then while nothing is exchanged.
    bool idle_noise = false;
    // Every received byte goes straight back (a cable that loops back).
    bool echo = false;
    // How long the looped-back bytes take to come back: a cable (or a busy
    // machine) that hands the echo over only after the program's 20 ms
    // settle time, so that it arrives where a reply would.
    int echo_delay_ms = 0;
    // The real line rate of 9600 baud, 10 bits a byte, both ways: bytes leave
    // one by one at that rate, and bytes the program writes all at once (a
    // pseudo-terminal takes them so) count as arriving at that rate, so a
    // request is heard when its last byte would have arrived.
    bool pace = false;
    // From the last byte of a request to the first byte of its reply. The
    // program lets 20 ms settle and then clears its input, so a real radio
    // answers later than that.
    int latency_ms = 40;
    // When above latency_ms: each reply waits a random time from latency_ms
    // up to this, as a radio whose answers jitter.
    int latency_max_ms = 0;
    // The reply to the late_request-th request heard (1: the first; 0: none)
    // waits late_by_ms longer than the others: an answer that comes after the
    // program has given up on it and sent the request again, or after the
    // program was stopped and the next one has opened the port.
    int late_request = 0;
    int late_by_ms = 0;
    // Interval of the live reports after "U" 1 or 2.
    int report_interval_ms = 200;
    // Seed of the noise bytes, so that a run can be repeated.
    quint32 seed = 1;
};

}  // namespace tarvex
