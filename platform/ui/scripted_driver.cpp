// The scripted driver: queued dialog actions and message-box answers, the script-file reader and the log.
#include "platform/ui/scripted_driver.h"

#include "platform/base/encoding.h"
#include "platform/base/numbers.h"
#include "platform/base/qt/qt_text.h"
#include "platform/base/text_compare.h"
#include "platform/base/text_file.h"
#include "platform/ui/driver_hooks.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/menu.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace platform::ui {
namespace {

ScriptedDriver* activeDriver = nullptr;

const char* answerName(int answer) {
    switch (answer) {
    case IDOK:
        return "ok";
    case IDCANCEL:
        return "cancel";
    case IDYES:
        return "yes";
    case IDNO:
        return "no";
    default:
        return "?";
    }
}

int defaultAnswer(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::Ok:
        return IDOK;
    case MessageButtons::YesNo:
        return IDNO;
    default:
        return IDCANCEL;
    }
}

bool sameName(const std::string& a, const std::string& b) { return equalsNoCase(a, b); }

// One line of a script: the command word and the rest split as the command needs.
struct ScriptLine {
    std::string word;
    std::string rest;
};

ScriptLine splitWord(std::string_view line) {
    size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos)
        return {};
    size_t end = line.find_first_of(" \t", start);
    ScriptLine out;
    out.word = std::string(line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end != std::string_view::npos) {
        size_t restStart = line.find_first_not_of(" \t", end);
        if (restStart != std::string_view::npos)
            out.rest = std::string(line.substr(restStart));
    }
    return out;
}

using Step = std::function<Status(DialogDriver&)>;

// Parses "<id> <text>" or "<id> <number>".
std::optional<std::pair<int, std::string>> idAndRest(const std::string& rest) {
    ScriptLine parts = splitWord(rest);
    auto id = parseNumber(parts.word);
    if (!id || *id != static_cast<int>(*id))
        return std::nullopt;
    return std::make_pair(static_cast<int>(*id), parts.rest);
}

Result<Step> parseStep(const ScriptLine& line) {
    const std::string& w = line.word;
    if (w == "enter")
        return Step([](DialogDriver& d) {
            d.enter();
            return Status();
        });
    if (w == "escape")
        return Step([](DialogDriver& d) {
            d.escape();
            return Status();
        });
    if (w == "close")
        return Step([](DialogDriver& d) {
            d.closeBox();
            return Status();
        });
    if (w == "alt") {
        if (line.rest.size() != 1)
            return Error{"alt needs one letter"};
        const char letter = line.rest[0];
        return Step([letter](DialogDriver& d) {
            d.altKey(letter);
            return Status();
        });
    }
    if (w == "capture") {
        if (line.rest.empty())
            return Error{"capture needs a file name"};
        std::filesystem::path file = line.rest;
        return Step([file](DialogDriver& d) { return d.capture(file); });
    }
    auto args = idAndRest(line.rest);
    if (!args)
        return Error{w + " needs a control id"};
    const int id = args->first;
    const std::string text = utf8ToCp1252(args->second);
    auto number = [&]() { return parseNumber(args->second); };
    if (w == "text")
        return Step([id, text](DialogDriver& d) { return d.setText(id, text); });
    if (w == "type")
        return Step([id, text](DialogDriver& d) { return d.type(id, text); });
    if (w == "unicode")
        return Step([id, utf8 = args->second](DialogDriver& d) { return d.setUnicodeText(id, utf8); });
    if (w == "selecttext")
        return Step([id, text](DialogDriver& d) { return d.selectText(id, text); });
    if (w == "click")
        return Step([id](DialogDriver& d) { return d.click(id); });
    if (w == "key") {
        // "<id> <virtual key> [<modifiers>]"
        const ScriptLine keys = splitWord(args->second);
        const auto key = parseNumber(keys.word);
        const auto modifiers = keys.rest.empty() ? std::optional<double>(0) : parseNumber(keys.rest);
        if (!key || !modifiers)
            return Error{"key needs a virtual key after the id"};
        return Step([id, vk = static_cast<int>(*key), m = static_cast<int>(*modifiers)](DialogDriver& d) {
            return d.pressKey(id, vk, m);
        });
    }
    if (w == "check" || w == "select") {
        auto value = number();
        if (!value)
            return Error{w + " needs a number after the id"};
        const int n = static_cast<int>(*value);
        if (w == "check")
            return Step([id, n](DialogDriver& d) { return d.check(id, n != 0); });
        return Step([id, n](DialogDriver& d) { return d.select(id, n); });
    }
    return Error{"unknown command \"" + w + "\""};
}

} // namespace

// Failures logged on another thread are left to the test program: the driver's records belong to its own thread.
ScriptedDriver::ScriptedDriver()
    : previous_(activeDriver), loggedFailures_([this](const std::string& message) {
          if (watches())
              keepFailure(message);
      }) {
    activeDriver = this;
}

bool ScriptedDriver::watches() const { return activeDriver == this && std::this_thread::get_id() == thread_; }

ScriptedDriver::~ScriptedDriver() {
    if (activeDriver == this)
        activeDriver = previous_;
}

ScriptedDriver* ScriptedDriver::active() { return activeDriver; }

ScriptedDriver& ScriptedDriver::onDialog(std::string templateName, Actions actions) {
    dialogs_.push_back({std::move(templateName), std::move(actions)});
    return *this;
}

ScriptedDriver& ScriptedDriver::answerMessageBox(int answer, BoxActions actions) {
    answers_.push_back({answer, std::move(actions)});
    return *this;
}

ScriptedDriver& ScriptedDriver::answerPrintDialog(PrintDialogAnswer answer) {
    printAnswers_.push_back(std::move(answer));
    return *this;
}

ScriptedDriver& ScriptedDriver::answerFileDialog(FileDialogAnswer answer) {
    fileAnswers_.push_back(std::move(answer));
    return *this;
}

ScriptedDriver& ScriptedDriver::answerPreview(PreviewAnswer answer) {
    previewAnswers_.push_back(std::move(answer));
    return *this;
}

ScriptedDriver& ScriptedDriver::onWindow(std::string name, WindowActions actions) {
    windows_.push_back({std::move(name), std::move(actions)});
    return *this;
}

ScriptedDriver& ScriptedDriver::choosePopupItem(int id) {
    popupAnswers_.push_back(id);
    return *this;
}

void ScriptedDriver::setLogFile(const std::filesystem::path& file) { logFile_ = file; }

void ScriptedDriver::record(const std::string& line) {
    if (logFile_.empty())
        return;
    std::ofstream out(logFile_, std::ios::app | std::ios::binary);
    out << cp1252ToUtf8(line) << '\n';
}

void ScriptedDriver::keepFailure(const std::string& what) {
    failures_.push_back(what);
    record("failure " + what);
}

// The driver's own failures are logged as the program's are: the test program fails the running test on them,
// and the driver's watch keeps them.
void ScriptedDriver::fail(const std::string& what) {
    const bool watched = watches();
    logFailure(what);
    if (!watched)
        keepFailure(what);
}

void ScriptedDriver::dialogShown(Dialog& dialog) {
    const std::string name = dialog.templateName();
    shownDialogs_.push_back(name);
    record("dialog " + name);
    auto entry = dialogs_.begin();
    while (entry != dialogs_.end() && !sameName(entry->templateName, name))
        ++entry;
    if (entry == dialogs_.end()) {
        if (dialog.mode() == Dialog::Mode::Modal) {
            fail("unexpected dialog " + name);
            dialog.end(IDCANCEL);
        }
        return;
    }
    Actions actions = std::move(entry->actions);
    dialogs_.erase(entry);
    DialogDriver driver(dialog);
    if (actions)
        actions(driver);
    if (dialog.mode() == Dialog::Mode::Modal && dialog.isOpen()) {
        fail("dialog " + name + " stayed open after its script");
        dialog.end(IDCANCEL);
    }
}

int ScriptedDriver::messageBoxShown(ShownMessageBox shown, QMessageBox& box) {
    if (answers_.empty()) {
        shown.answer = defaultAnswer(shown.buttons);
        fail("unexpected message box \"" + shown.text + "\"");
    } else {
        AnswerEntry entry = std::move(answers_.front());
        answers_.pop_front();
        shown.answer = entry.answer;
        if (entry.actions) {
            box.show();
            MessageBoxDriver driver(box);
            entry.actions(driver);
            if (driver.answered())
                shown.answer = messageBoxAnswer(box, shown.buttons);
            box.hide();
        }
    }
    record("messagebox " + shown.caption + " | " + shown.text + " -> " + answerName(shown.answer));
    messageBoxes_.push_back(shown);
    return shown.answer;
}

void ScriptedDriver::beepHeard() {
    ++beeps_;
    record("beep");
}

void ScriptedDriver::windowShown(Window& window, const std::string& name, const std::string& detail) {
    shownWindows_.push_back({name, detail});
    record("window " + name + (detail.empty() ? "" : " " + detail));
    auto entry = windows_.begin();
    while (entry != windows_.end() && !sameName(entry->name, name))
        ++entry;
    if (entry == windows_.end())
        return; // windows that are not modal need no script
    WindowActions actions = std::move(entry->actions);
    windows_.erase(entry);
    runWindowActionsWhenFree(window, std::move(actions));
}

void ScriptedDriver::runWindowActionsWhenFree(Window& window, WindowActions actions, int delayMs) {
    QPointer<QWidget> widget = window.qtWidget();
    Window* target = &window;
    QTimer::singleShot(delayMs, widget, [this, target, widget, actions] {
        if (!widget || activeDriver != this || !actions)
            return;
        // A user cannot reach the window while a modal dialog (a login shown over it at start) is open, nor
        // before the program is back from it; a modal window on top of the dialogs is reachable.
        QWidget* modal = QApplication::activeModalWidget();
        const bool onTop = modal != nullptr && modal == widget->window();
        if (!onTop && (modal != nullptr || modalDialogsWaiting() > 0)) {
            runWindowActionsWhenFree(*target, actions, 20);
            return;
        }
        WindowDriver driver(*target);
        actions(driver);
    });
}

int ScriptedDriver::popupMenuShown(const Menu& menu) {
    int answer = 0;
    if (popupAnswers_.empty()) {
        fail("unexpected popup menu");
    } else {
        answer = popupAnswers_.front();
        popupAnswers_.pop_front();
        if (answer != 0) {
            auto enabled = menu.isEnabled(answer);
            if (!enabled || !*enabled) {
                fail(enabled ? "popup menu item " + std::to_string(answer) + " is grey" : enabled.error());
                answer = 0;
            }
        }
    }
    record("popup -> " + std::to_string(answer));
    return answer;
}

namespace {

void captureShown(QWidget& widget, const std::vector<std::filesystem::path>& files,
                  const std::function<void(const std::string&)>& fail) {
    if (files.empty())
        return;
    widget.show();
    for (const auto& file : files) {
        if (!widget.grab().toImage().save(QString::fromStdString(file.string()), "PNG"))
            fail("capture: cannot write " + file.string());
    }
    widget.hide();
}

} // namespace

bool ScriptedDriver::printDialogShown(QDialog& dialog, QPrinter& printer, const std::string& caption) {
    printDialogs_.push_back(caption);
    ShownPrintDialog shown;
    auto* printDialog = qobject_cast<QPrintDialog*>(&dialog);
    if (printDialog && printDialog->testOption(QAbstractPrintDialog::PrintPageRange))
        shown.offered = PageRange{printDialog->minPage(), printDialog->maxPage()};
    shown.preset = {printer.fromPage(), printer.toPage()};
    shown.copies = printer.copyCount();
    shownPrintDialogs_.push_back(shown);
    bool print = false;
    if (printAnswers_.empty()) {
        fail("unexpected print dialog \"" + caption + "\"");
    } else {
        PrintDialogAnswer answer = std::move(printAnswers_.front());
        printAnswers_.pop_front();
        captureShown(dialog, answer.captures, [this](const std::string& what) { fail(what); });
        print = answer.print;
        if (print && answer.pdfFile) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QString::fromStdString(answer.pdfFile->string()));
        }
        if (print && answer.orientation)
            printer.setPageOrientation(*answer.orientation == PageOrientation::Landscape ? QPageLayout::Landscape
                                                                                         : QPageLayout::Portrait);
        if (print && answer.pages) {
            printer.setPrintRange(QPrinter::PageRange);
            printer.setFromTo(answer.pages->first, answer.pages->last);
        }
        if (print && answer.copies)
            printer.setCopyCount(*answer.copies);
    }
    record("printdialog " + caption + " -> " + (print ? "print" : "cancel"));
    return print;
}

bool ScriptedDriver::previewShown(QDialog& preview, int pageCount, const std::string& caption) {
    previewPages_.push_back(pageCount);
    bool print = false;
    if (previewAnswers_.empty()) {
        fail("unexpected print preview \"" + caption + "\"");
    } else {
        PreviewAnswer answer = std::move(previewAnswers_.front());
        previewAnswers_.pop_front();
        captureShown(preview, answer.captures, [this](const std::string& what) { fail(what); });
        print = answer.print;
    }
    record("preview " + caption + " " + std::to_string(pageCount) + " pages -> " + (print ? "print" : "close"));
    return print;
}

namespace {

// The dialog lists its directory in the background: a picture waits (a second at most) until the files are listed.
void waitForListing(QFileDialog& dialog) {
    auto* model = dialog.findChild<QFileSystemModel*>();
    if (!model)
        return;
    dialog.show();
    const QString directory = dialog.directory().absolutePath();
    if (model->rowCount(model->index(directory)) == 0) {
        QEventLoop loop;
        QObject::connect(model, &QFileSystemModel::directoryLoaded, &loop, &QEventLoop::quit);
        QTimer::singleShot(1000, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

std::optional<std::filesystem::path> ScriptedDriver::fileDialogShown(QFileDialog& dialog) {
    const std::string caption = qStringToCp1252(dialog.windowTitle());
    fileDialogs_.push_back(caption);
    std::optional<std::filesystem::path> chosen;
    if (fileAnswers_.empty()) {
        fail("unexpected file dialog \"" + caption + "\"");
    } else {
        FileDialogAnswer answer = std::move(fileAnswers_.front());
        fileAnswers_.pop_front();
        if (answer.checked) {
            if (auto* box = dialog.findChild<QCheckBox*>(kFileDialogCheckBoxName))
                box->setChecked(*answer.checked);
            else
                fail("file dialog \"" + caption + "\" has no check box");
        }
        if (!answer.captures.empty())
            waitForListing(dialog);
        captureShown(dialog, answer.captures, [this](const std::string& what) { fail(what); });
        if (answer.path) {
            // A relative name is typed into the dialog: it names a file of the dialog's directory.
            const std::filesystem::path directory(QFile::encodeName(dialog.directory().absolutePath()).toStdString());
            chosen = answer.path->is_absolute() ? *answer.path : directory / *answer.path;
            std::error_code error;
            if (dialog.fileMode() == QFileDialog::ExistingFile && !std::filesystem::is_regular_file(*chosen, error)) {
                fail("file dialog \"" + caption + "\": no file " + chosen->string());
                chosen.reset();
            }
        }
    }
    record("filedialog " + caption + " -> " + (chosen ? chosen->string() : std::string("cancel")));
    return chosen;
}

Result<std::unique_ptr<ScriptedDriver>> ScriptedDriver::fromScript(std::string_view script) {
    auto driver = std::make_unique<ScriptedDriver>();
    std::istringstream lines{std::string(script)};
    std::string line;
    int number = 0;
    std::vector<Step>* steps = nullptr;
    std::vector<WindowStep>* windowSteps = nullptr;
    std::vector<std::filesystem::path>* boxCaptures = nullptr;
    // The answer of the print dialog or preview that the lines being read belong to.
    std::shared_ptr<PrintDialogAnswer> printAnswer;
    std::vector<std::shared_ptr<PrintDialogAnswer>> printList, previewList;
    std::vector<std::shared_ptr<FileDialogAnswer>> fileList;
    std::shared_ptr<FileDialogAnswer> fileAnswer; // the file dialog answer the lines being read belong to
    while (std::getline(lines, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        ScriptLine parsed = splitWord(line);
        if (parsed.word.empty() || parsed.word[0] == '#')
            continue;
        const std::string where = "script line " + std::to_string(number) + ": ";
        if (parsed.word == "printdialog" || parsed.word == "preview") {
            const bool dialogWord = parsed.word == "printdialog";
            const bool print = sameName(parsed.rest, "print");
            if (!print && !sameName(parsed.rest, dialogWord ? "cancel" : "close"))
                return Error{where + parsed.word + (dialogWord ? " needs print or cancel" : " needs print or close")};
            steps = nullptr;
            windowSteps = nullptr;
            fileAnswer.reset();
            auto answer = std::make_shared<PrintDialogAnswer>();
            answer->print = print;
            boxCaptures = &answer->captures;
            (dialogWord ? printList : previewList).push_back(answer);
            printAnswer = dialogWord ? answer : nullptr;
            continue;
        }
        if (printAnswer && parsed.word == "pdf" && !parsed.rest.empty()) {
            printAnswer->pdfFile = std::filesystem::path(parsed.rest);
            continue;
        }
        if (printAnswer && parsed.word == "orientation") {
            if (sameName(parsed.rest, "portrait"))
                printAnswer->orientation = PageOrientation::Portrait;
            else if (sameName(parsed.rest, "landscape"))
                printAnswer->orientation = PageOrientation::Landscape;
            else
                return Error{where + "orientation needs portrait or landscape"};
            continue;
        }
        if (parsed.word == "filedialog") {
            if (parsed.rest.empty())
                return Error{where + "filedialog needs a path or cancel"};
            steps = nullptr;
            windowSteps = nullptr;
            printAnswer.reset();
            auto answer = std::make_shared<FileDialogAnswer>();
            fileAnswer = answer;
            if (!sameName(parsed.rest, "cancel"))
                answer->path = std::filesystem::path(parsed.rest);
            boxCaptures = &answer->captures;
            fileList.push_back(answer);
            continue;
        }
        if (fileAnswer && parsed.word == "check") {
            if (parsed.rest != "0" && parsed.rest != "1")
                return Error{where + "check needs 0 or 1"};
            fileAnswer->checked = parsed.rest == "1";
            continue;
        }
        if (parsed.word == "dialog" || parsed.word == "window" || parsed.word == "popup" ||
            parsed.word == "messagebox") {
            printAnswer.reset();
            fileAnswer.reset();
        }
        if (parsed.word == "dialog") {
            if (parsed.rest.empty())
                return Error{where + "dialog needs a template name"};
            auto shared = std::make_shared<std::vector<Step>>();
            steps = shared.get();
            windowSteps = nullptr;
            boxCaptures = nullptr;
            ScriptedDriver* self = driver.get();
            driver->onDialog(parsed.rest, [shared, self](DialogDriver& d) {
                for (const Step& step : *shared) {
                    if (!d.dialog().isOpen())
                        return;
                    if (Status status = step(d); !status)
                        self->fail(status.error());
                }
            });
            continue;
        }
        if (parsed.word == "window") {
            if (parsed.rest.empty())
                return Error{where + "window needs a name"};
            auto shared = std::make_shared<std::vector<WindowStep>>();
            windowSteps = shared.get();
            steps = nullptr;
            boxCaptures = nullptr;
            ScriptedDriver* self = driver.get();
            driver->onWindow(parsed.rest, [shared, self](WindowDriver& d) {
                for (const WindowStep& step : *shared)
                    if (Status status = step(d); !status)
                        self->fail(status.error());
            });
            continue;
        }
        if (parsed.word == "popup") {
            steps = nullptr;
            windowSteps = nullptr;
            boxCaptures = nullptr;
            auto id = parseNumber(parsed.rest);
            if (!id || *id != static_cast<int>(*id))
                return Error{where + "popup needs a command id"};
            driver->choosePopupItem(static_cast<int>(*id));
            continue;
        }
        if (parsed.word == "messagebox") {
            windowSteps = nullptr;
            static const std::pair<const char*, int> kAnswers[] = {
                {"ok", IDOK}, {"cancel", IDCANCEL}, {"yes", IDYES}, {"no", IDNO}};
            int answer = 0;
            for (const auto& [name, value] : kAnswers)
                if (sameName(parsed.rest, name))
                    answer = value;
            if (!answer)
                return Error{where + "messagebox needs ok, cancel, yes or no"};
            auto captures = std::make_shared<std::vector<std::filesystem::path>>();
            boxCaptures = captures.get();
            steps = nullptr;
            ScriptedDriver* self = driver.get();
            driver->answerMessageBox(answer, [captures, self](MessageBoxDriver& d) {
                for (const auto& file : *captures)
                    if (Status status = d.capture(file); !status)
                        self->fail(status.error());
            });
            continue;
        }
        if (boxCaptures && parsed.word == "capture" && !parsed.rest.empty()) {
            boxCaptures->push_back(parsed.rest);
            continue;
        }
        if (windowSteps) {
            auto step = parseWindowStep(parsed.word, parsed.rest);
            if (!step)
                return Error{where + step.error()};
            windowSteps->push_back(std::move(step.value()));
            continue;
        }
        if (!steps)
            return Error{where + "\"" + parsed.word + "\" outside a dialog section"};
        auto step = parseStep(parsed);
        if (!step)
            return Error{where + step.error()};
        steps->push_back(std::move(step.value()));
    }
    for (const auto& answer : printList)
        driver->answerPrintDialog(*answer);
    for (const auto& answer : previewList)
        driver->answerPreview({answer->print, answer->captures});
    for (const auto& answer : fileList)
        driver->answerFileDialog(*answer);
    return driver;
}

Result<std::unique_ptr<ScriptedDriver>> ScriptedDriver::fromEnvironment() {
    const char* scriptFile = std::getenv("SUITE_UI_SCRIPT");
    if (!scriptFile || !*scriptFile)
        return std::unique_ptr<ScriptedDriver>();
    auto bytes = readFileBytes(scriptFile);
    if (!bytes)
        return Error{"cannot read the user-interface script " + std::string(scriptFile) + ": " + bytes.error()};
    auto driver = fromScript(*bytes);
    if (!driver)
        return Error{std::string(scriptFile) + ": " + driver.error()};
    if (const char* log = std::getenv("SUITE_UI_LOG"); log && *log)
        (*driver)->setLogFile(log);
    return driver;
}

namespace hooks {

void dialogShown(Dialog& dialog) {
    if (activeDriver)
        activeDriver->dialogShown(dialog);
}

std::optional<int> messageBoxShown(const std::string& text, const std::string& caption, MessageButtons buttons,
                                   MessageIcon icon, QMessageBox& box) {
    if (!activeDriver)
        return std::nullopt;
    return activeDriver->messageBoxShown({text, caption, buttons, icon, IDOK}, box);
}

std::optional<int> popupMenuShown(const Menu& menu) {
    if (!activeDriver)
        return std::nullopt;
    return activeDriver->popupMenuShown(menu);
}

std::optional<bool> printDialogShown(QDialog& dialog, QPrinter& printer, const std::string& caption) {
    if (!activeDriver)
        return std::nullopt;
    return activeDriver->printDialogShown(dialog, printer, caption);
}

std::optional<bool> previewShown(QDialog& preview, int pageCount, const std::string& caption) {
    if (!activeDriver)
        return std::nullopt;
    return activeDriver->previewShown(preview, pageCount, caption);
}

std::optional<std::optional<std::filesystem::path>> fileDialogShown(QFileDialog& dialog) {
    if (!activeDriver)
        return std::nullopt;
    return activeDriver->fileDialogShown(dialog);
}

void windowShown(Window& window, const std::string& name, const std::string& detail) {
    if (activeDriver)
        activeDriver->windowShown(window, name, detail);
}

bool beepHeard() {
    if (!activeDriver)
        return false;
    activeDriver->beepHeard();
    return true;
}

} // namespace hooks
} // namespace platform::ui
