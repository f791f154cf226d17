// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/sim_command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <optional>

namespace tarvex {

namespace {

// Turns the program's arguments into a SimCommandLine. Two static tables describe the plain
// options: a row pairs a name and help text with a pointer to the SimRadioOptions field it sets,
// and the parser walks both tables twice, first to register the options and later to store their
// values. The options seed, verbose, professional and region are handled one by one, because they
// set something else or need another range. Syntax, help, version and stray arguments are dealt
// with in that order before values are looked at, and the first error ends the parse through
// failed().
struct NumberOption {
    QString name;
    QString value_name;
    QString description;
    int minimum;
    int maximum;
    int SimRadioOptions::*field;
};

// Built on the first call and kept for the rest of the run, so callers may hold the reference.
// Both bounds of a row are inclusive. To add a numeric option, add a row here and a field in
// SimRadioOptions; the parser needs no change.
const QList<NumberOption>& number_options()
{
    static const QList<NumberOption> options = {
        {QStringLiteral("answer-from"), QStringLiteral("K"),
         QStringLiteral("Ignore the first K-1 requests; answer from the K-th on."), 1, 1000000,
         &SimRadioOptions::answer_from},
        {QStringLiteral("stop-at-channel"), QStringLiteral("K"),
         QStringLiteral("Stop answering for good at the first \"W\" or \"R\" for channel index K "
                        "(0 to 24) or above."),
         0, 255, &SimRadioOptions::stop_at_channel},
        {QStringLiteral("stop-after"), QStringLiteral("K"),
         QStringLiteral("Stop answering for good after the K-th request (a write is 27 requests)."),
         0, 1000000, &SimRadioOptions::stop_after},
        {QStringLiteral("misstore-channel"), QStringLiteral("K"),
         QStringLiteral("Acknowledge a \"W\" for channel index K (0 to 24) but store it with "
                        "the other bandwidth."),
         0, 255, &SimRadioOptions::misstore_channel},
        {QStringLiteral("latency"), QStringLiteral("MS"),
         QStringLiteral("Milliseconds from the end of a request to the first reply byte "
                        "(default 40)."),
         0, 60000, &SimRadioOptions::latency_ms},
        {QStringLiteral("latency-max"), QStringLiteral("MS"),
         QStringLiteral("Let each reply wait a random time from --latency up to MS."), 0, 60000,
         &SimRadioOptions::latency_max_ms},
        {QStringLiteral("late-request"), QStringLiteral("K"),
         QStringLiteral("Answer the K-th request heard late, by --late-by ms."),
         0, 1000000, &SimRadioOptions::late_request},
        {QStringLiteral("late-by"), QStringLiteral("MS"),
         QStringLiteral("How much later than the others the reply to --late-request comes."),
         0, 60000, &SimRadioOptions::late_by_ms},
        {QStringLiteral("echo-delay"), QStringLiteral("MS"),
         QStringLiteral("With --echo, send the received bytes back only after MS milliseconds."), 0, 60000,
         &SimRadioOptions::echo_delay_ms},
        {QStringLiteral("report-interval"), QStringLiteral("MS"),
         QStringLiteral("Milliseconds between live reports after \"U\" (default 200)."), 1, 60000,
         &SimRadioOptions::report_interval_ms},
    };
    return options;
}

struct SwitchOption {
    QString name;
    QString description;
    bool SimRadioOptions::*field;
};

// Works like number_options(), but for options without a value. The parser writes true or false
// into the field of every row.
const QList<SwitchOption>& switch_options()
{
    static const QList<SwitchOption> options = {
        {QStringLiteral("silent"), QStringLiteral("Never answer."), &SimRadioOptions::silent},
        {QStringLiteral("no-id"), QStringLiteral("Never answer the ID read, as a radio without an ID."),
         &SimRadioOptions::no_id},
        {QStringLiteral("bad-checksum"), QStringLiteral("Send every frame with a wrong checksum."),
         &SimRadioOptions::bad_checksum},
        {QStringLiteral("cut-short"),
         QStringLiteral("Cut every frame sent after its first two bytes."),
         &SimRadioOptions::cut_short},
        {QStringLiteral("noise"),
         QStringLiteral("Send a few random bytes outside \"=\" to \"F\" before every frame."),
         &SimRadioOptions::noise},
        {QStringLiteral("idle-noise"),
         QStringLiteral("Send random bytes now and then between exchanges too."),
         &SimRadioOptions::idle_noise},
        {QStringLiteral("echo"), QStringLiteral("Send every received byte straight back."),
         &SimRadioOptions::echo},
        {QStringLiteral("pace"), QStringLiteral("Keep the real line rate of 9600 baud, sending and receiving."),
         &SimRadioOptions::pace},
    };
    return options;
}

// Options and state keep their defaults in a failed result; main looks only at the action and the
// error text.
SimCommandLine failed(const QString& error)
{
    SimCommandLine result;
    result.action = SimCommandLine::Action::Error;
    result.error = error;
    return result;
}

}  // namespace

SimCommandLine parse_sim_command_line(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Simulated hand-held UHF radio on a pseudo-terminal. Prints the device to "
                       "open on its first line, then answers until interrupted."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    for (const SwitchOption& option : switch_options())
        parser.addOption(QCommandLineOption(option.name, option.description));
    // The value name does more than fill the help text: a QCommandLineOption takes a value only
    // when it has one. The switches above are registered without it.
    for (const NumberOption& option : number_options())
        parser.addOption(QCommandLineOption(option.name, option.description, option.value_name));
    const QCommandLineOption seed(QStringLiteral("seed"),
                                  QStringLiteral("Seed of the noise bytes and the latency jitter (default 1)."),
                                  QStringLiteral("N"));
    const QCommandLineOption verbose(QStringLiteral("verbose"),
                                     QStringLiteral("Log each request received to standard error."));
    const QCommandLineOption professional(
        QStringLiteral("professional"),
        QStringLiteral("Start as a Professional radio with inverted DCS codes and 50-tone set tones on its "
                       "channels."));
    const QCommandLineOption region(
        QStringLiteral("region"),
        QStringLiteral("Start with region byte N (0 to 255; 0 to 3 are the four regions, default 3)."),
        QStringLiteral("N"));
    parser.addOption(seed);
    parser.addOption(verbose);
    parser.addOption(professional);
    parser.addOption(region);

    // parse() reports an error through its return value, where process() would print and exit by
    // itself. That leaves the output and the exit code to main, and is why help and version are
    // handled by hand below.
    if (!parser.parse(arguments))
        return failed(parser.errorText());
    // addHelpOption() also registers help-all, which the returned option does not cover, so it is
    // asked for by name. Both give the same text here.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        SimCommandLine result;
        result.action = SimCommandLine::Action::ShowHelp;
        result.help_text = parser.helpText();
        return result;
    }
    if (parser.isSet(version)) {
        SimCommandLine result;
        // The version line travels as help text because main treats both alike: print to standard
        // output and return 0. The version must have been set on the application before this call.
        result.action = SimCommandLine::Action::ShowHelp;
        result.help_text = QStringLiteral("tarvex-radio-sim %1").arg(QCoreApplication::applicationVersion());
        return result;
    }
    if (!parser.positionalArguments().isEmpty())
        return failed(QStringLiteral("Unexpected argument \"%1\".")
                          .arg(parser.positionalArguments().constFirst()));

    SimCommandLine result;
    result.verbose = parser.isSet(verbose);
    // This replaces the whole state, so it must come before the region is applied. With
    // "--professional --region 1" the professional state is loaded first and then only its region
    // byte changes; the other way round the region would be lost.
    if (parser.isSet(professional))
        result.state = sim_professional_radio_state();
    // Assigned whether or not the switch was given, so a switch that is absent stores false
    // whatever the field's default is.
    for (const SwitchOption& option : switch_options())
        result.options.*option.field = parser.isSet(option.name);
    QString error;
    // The value of a whole-number option, or nothing with `error` set.
    const auto whole_number = [&parser, &error](const QString& name, int minimum, int maximum) -> std::optional<int> {
        bool ok = false;
        // Text such as "12x", an empty value and a number too large for int all leave ok false.
        // When an option is repeated, value() returns the last one, so earlier ones are not
        // checked.
        const int value = parser.value(name).toInt(&ok);
        if (ok && value >= minimum && value <= maximum)
            return value;
        // The user's text is inserted last, so a "%1" typed by the user is not taken for a
        // placeholder by a later arg(). For "--latency 70000" the message names the range 0 to
        // 60000 and quotes "70000".
        error = QStringLiteral("--%1 takes a whole number from %2 to %3, not \"%4\".")
                    .arg(name)
                    .arg(minimum)
                    .arg(maximum)
                    .arg(parser.value(name));
        return std::nullopt;
    };
    for (const NumberOption& option : number_options()) {
        // An option not given keeps its default from SimRadioOptions. Without this test its empty
        // value would fail the conversion and be reported as an error.
        if (!parser.isSet(option.name))
            continue;
        const std::optional<int> value = whole_number(option.name, option.minimum, option.maximum);
        // Rows are checked in table order, so with two bad values the one reported is the first in
        // the table, not the first on the command line.
        if (!value)
            return failed(error);
        result.options.*option.field = *value;
    }
    if (parser.isSet(region)) {
        const std::optional<int> value = whole_number(region.names().first(), 0, 255);
        if (!value)
            return failed(error);
        // The range check above makes this narrowing lossless.
        result.state.region_index = quint8(*value);
    }
    if (parser.isSet(seed)) {
        bool ok = false;
        // Converted separately because the seed uses the full unsigned 32-bit range, which the int
        // of whole_number cannot hold. A failed conversion stores 0 here, but that result is then
        // discarded.
        result.options.seed = parser.value(seed).toUInt(&ok);
        if (!ok)
            return failed(QStringLiteral("--seed takes a whole number from 0 to 4294967295, not "
                                         "\"%1\".")
                              .arg(parser.value(seed)));
    }
    return result;
}

}  // namespace tarvex
