// The host's command line.
#include "host/model/command_line.h"

#include <algorithm>
#include <cctype>

namespace host {
namespace {

std::string upper(std::string_view text) {
    std::string out(text);
    // The cast to unsigned char keeps std::toupper defined for bytes above 127.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::toupper(c); });
    return out;
}

} // namespace

StartRequest classifyCommandLine(const std::vector<std::string>& arguments, std::string_view formDirectory) {
    StartRequest request;
    // No arguments, or an empty first argument, leaves the request as Kind::Empty.
    if (arguments.empty() || arguments.front().empty())
        return request;
    const std::string& word = arguments.front();
    const size_t slash = word.find_last_of("\\/");
    // Both '\' and '/' count as directory separators; name is what follows the last one.
    const std::string name = slash == std::string::npos ? word : word.substr(slash + 1);
    const size_t dot = name.rfind('.');
    // The extension runs from the last dot, dot included, in upper case. Selection extensions
    // compare only the first four characters, so ".SELX" counts as a selection, while ".DLP" must
    // match whole, so ".DLPX" is Unknown.
    const std::string extension = dot == std::string::npos ? std::string() : upper(name.substr(dot));
    const std::string firstFour = extension.substr(0, 4);
    if (firstFour == ".SEL" || firstFour == ".MAN") {
        request.kind = StartRequest::Kind::Selection;
        request.selectionFile = name;
        return request;
    }
    if (extension != ".DLP") {
        request.kind = StartRequest::Kind::Unknown;
        request.path = word;
        return request;
    }
    request.kind = StartRequest::Kind::Form;
    // A form word that already has a directory, or any form word when no form directory is set, is
    // opened as given.
    if (slash != std::string::npos || formDirectory.empty()) {
        request.path = word;
        return request;
    }
    request.path = std::string(formDirectory);
    // A separator is added only when the directory lacks one; for example, "C:\forms" and "a.dlp"
    // give "C:\forms\a.dlp".
    if (request.path.back() != '\\' && request.path.back() != '/')
        request.path += '\\';
    request.path += word;
    return request;
}

} // namespace host
