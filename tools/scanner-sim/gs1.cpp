#include "gs1.h"

#include "Gs1.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

namespace scannersim {

namespace {

constexpr char GS = '\x1d';

const gs1::Definicao* definition(const std::string& ai) {
    return gs1::Dicionario::padrao().definicao(QString::fromStdString(ai));
}

bool predefinedLength(const std::string& ai) {
    const gs1::Definicao* d = definition(ai);
    return d && d->comprimentoPredefinido;
}

bool isDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

// "(AI)" at `i`: the AI, or empty.
std::string_view aiAt(std::string_view text, std::size_t i) {
    if (i >= text.size() || text[i] != '(')
        return {};
    const std::size_t close = text.find(')', i + 1);
    if (close == std::string_view::npos || close - i - 1 < 2 || close - i - 1 > 4)
        return {};
    const std::string_view ai = text.substr(i + 1, close - i - 1);
    return isDigits(ai) ? ai : std::string_view{};
}

std::vector<std::pair<std::string, std::string>> fields(std::string_view printed) {
    std::vector<std::pair<std::string, std::string>> out;
    std::size_t i = 0;
    while (i < printed.size()) {
        const std::string_view ai = aiAt(printed, i);
        if (ai.empty())
            throw std::invalid_argument("not a GS1 code in its printed form \"(AI)value...\": " +
                                        std::string(printed));
        std::size_t j = i + ai.size() + 2;
        const std::size_t start = j;
        while (j < printed.size() && aiAt(printed, j).empty())
            ++j;
        out.emplace_back(std::string(ai), std::string(printed.substr(start, j - start)));
        i = j;
    }
    if (out.empty())
        throw std::invalid_argument("empty GS1 code");
    return out;
}

using Fields = std::vector<std::pair<std::string, std::string>>;

// RFC 3986: everything but the unreserved characters escaped.
std::string percentEncoded(const std::string& value) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : value) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += char(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// The first primary key present, and of its qualifier sequences the one that takes most of the AIs
// present, in its order.
std::vector<std::size_t> uriPath(const Fields& list) {
    for (std::size_t k = 0; k < list.size(); ++k) {
        const gs1::Definicao* key = definition(list[k].first);
        if (!key || !key->chavePrimariaDl)
            continue;
        std::vector<std::size_t> best{k};
        for (const QStringList& sequence : key->qualificadoresDl) {
            std::vector<std::size_t> path{k};
            for (const QString& q : sequence)
                for (std::size_t j = 0; j < list.size(); ++j)
                    if (list[j].first == q.toStdString())
                        path.push_back(j);
            if (path.size() > best.size())
                best = path;
        }
        return best;
    }
    throw std::invalid_argument("no GS1 Digital Link primary key (01, 00, 414...) in the code");
}

std::string digitalLink(const Fields& list) {
    const std::vector<std::size_t> path = uriPath(list);
    std::string uri = "]Q1https://id.example.com";
    for (std::size_t k : path)
        uri += '/' + list[k].first + '/' + percentEncoded(list[k].second);
    char separator = '?';
    for (std::size_t k = 0; k < list.size(); ++k) {
        if (std::find(path.begin(), path.end(), k) != path.end())
            continue;
        const gs1::Definicao* d = definition(list[k].first);
        if (!d || !d->atributoDl)
            throw std::invalid_argument("AI (" + list[k].first + ") cannot be carried in a Digital Link URI");
        uri += separator + list[k].first + '=' + percentEncoded(list[k].second);
        separator = '&';
    }
    return uri;
}

std::string symbologyOf(Gs1Mode mode) {
    switch (mode) {
    case Gs1Mode::Symbology:
        return "]C1";
    case Gs1Mode::LeadingGs:
        return std::string(1, GS);
    case Gs1Mode::DataMatrix:
        return "]d2";
    case Gs1Mode::Qr:
        return "]Q3";
    default:
        break;
    }
    return "";
}

} // namespace

Gs1Mode parseGs1Mode(const std::string& text) {
    static const std::pair<const char*, Gs1Mode> modes[] = {
        {"aim", Gs1Mode::Symbology}, {"gs", Gs1Mode::LeadingGs},  {"plain", Gs1Mode::Separators},
        {"bare", Gs1Mode::Bare},     {"dm", Gs1Mode::DataMatrix}, {"qr", Gs1Mode::Qr},
        {"dl", Gs1Mode::DigitalLink}};
    for (const auto& [name, mode] : modes)
        if (text == name)
            return mode;
    throw std::invalid_argument("--gs1 takes aim, gs, plain, bare, dm, qr or dl, not \"" + text + "\"");
}

std::string encodeGs1(const std::string& printed, Gs1Mode mode) {
    if (mode == Gs1Mode::None)
        return printed;
    const Fields list = fields(printed);
    if (mode == Gs1Mode::DigitalLink)
        return digitalLink(list);
    std::string out = symbologyOf(mode);
    for (std::size_t k = 0; k < list.size(); ++k) {
        const auto& [ai, value] = list[k];
        out += ai + value;
        if (!predefinedLength(ai) && k + 1 < list.size() && mode != Gs1Mode::Bare)
            out += GS;
    }
    return out;
}

} // namespace scannersim
