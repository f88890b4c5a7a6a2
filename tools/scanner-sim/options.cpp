#include "options.h"

#include <charconv>
#include <stdexcept>

namespace scannersim {

const char* const Usage =
    R"(Usage: scanner-sim [options] [barcode ...]

Acts as a serial barcode scanner: sends each barcode followed by carriage return and line feed.
Without barcodes on the command line, sends one per line read from standard input.

By default it opens a pseudo-terminal in raw mode and prints, as the first line of its output, the path
of the terminal that the reader must open (for example /dev/pts/3).

Options:
  --device PATH     write to this device instead of a pseudo-terminal (nothing is printed)
  --delay MS        wait MS milliseconds between barcodes (default 0)
  --wait-open MS    before sending, wait until a reader has opened the pseudo-terminal; give up after
                    MS milliseconds with exit status 3
  --hold MS         keep the terminal open MS milliseconds after the last barcode, so that the reader can
                    read it (default 1000); with --wait-open the hold ends early when the reader closes
  --gs1 MODE        each barcode is a GS1 code in its printed form, "(01)07891234567895(21)A1", and is
                    sent as a GS1-128 scanner sends it: aim ("]C1" first, GS after variable-length
                    fields), gs (a GS first instead of "]C1"), plain (no "]C1", GS separators), bare
                    (neither "]C1" nor GS); or as a 2D scanner sends it: dm (GS1 DataMatrix, "]d2"),
                    qr (GS1 QR Code, "]Q3"), dl (a QR Code with a GS1 Digital Link URI, "]Q1https://
                    id.example.com/01/<GTIN>/10/<lot>/21/<serial>?17=<date>", escaped as URIs are)
  --help            show this text

Exit status: 0 sent, 1 failure of the terminal or device, 2 bad command line, 3 no reader opened.
)";

namespace {

int parseMs(const std::string& option, const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || value < 0)
        throw std::invalid_argument(option + " needs a number of milliseconds, not \"" + text + "\"");
    return value;
}

} // namespace

Options parseOptions(const std::vector<std::string>& args) {
    Options options;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        if (optionsEnded || arg.size() < 2 || arg.compare(0, 2, "--") != 0) {
            options.barcodes.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (arg == "--help") {
            options.help = true;
            continue;
        }
        std::string value;
        if (const auto eq = arg.find('='); eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg.resize(eq);
        } else if (arg == "--device" || arg == "--delay" || arg == "--wait-open" || arg == "--hold" ||
                   arg == "--gs1") {
            if (i + 1 >= args.size())
                throw std::invalid_argument(arg + " needs a value");
            value = args[++i];
        }
        if (arg == "--device") {
            if (value.empty())
                throw std::invalid_argument("--device needs a path");
            options.device = value;
        } else if (arg == "--delay") {
            options.delayMs = parseMs(arg, value);
        } else if (arg == "--wait-open") {
            options.waitOpenMs = parseMs(arg, value);
        } else if (arg == "--hold") {
            options.holdMs = parseMs(arg, value);
        } else if (arg == "--gs1") {
            options.gs1 = parseGs1Mode(value);
        } else {
            throw std::invalid_argument("unknown option " + arg);
        }
    }
    if (options.waitOpenMs && !options.device.empty())
        throw std::invalid_argument("--wait-open works with the pseudo-terminal only, not with --device");
    return options;
}

} // namespace scannersim
