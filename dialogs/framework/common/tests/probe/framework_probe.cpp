// A tiny program on the framework skeleton for the skeleton's process tests. It reads `n` and `word`; the
// dialog mode asks in a message box whether to write (OK writes `n` doubled, the chosen template into `tmpl`
// and the language's word into `word`), the silent mode rewrites only `word`. FRAMEWORK_PROBE in the
// environment picks a way out: "throw" (an exception in the body), "handon" (the exchange handed on),
// "early" (released before the write, which must then write nothing).
#include "common/message_sink.h"
#include "dialogs/framework/common/framework_program.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

using namespace dialogs::framework;

const char* const kWords[] = {"Deutsch", "English", "Francais", "Svenska", "Espanol"};

class ProbeData : public ProgramData {
public:
    void read(const FormData& form) override {
        const FormVariable n = form.read("n");
        if (n.present())
            value = n.value;
        word = form.read("word").text;
    }
    void write(FormData& form) override {
        form.write("n", 2, 2 * value);
        form.write("tmpl", 2, templateId);
        form.write("word", 2, 0, kWords[sprachIndex]);
    }
    void rewriteTexts(FormData& form) const { form.write("word", 2, form.read("word").value, kWords[sprachIndex]); }

    double value = -1;
    std::string word;
    int templateId = 0;
    int sprachIndex = 0;
};

int run(FrameworkRun& run) {
    const std::string action = std::getenv("FRAMEWORK_PROBE") ? std::getenv("FRAMEWORK_PROBE") : "";
    ProbeData data;
    if (run.WerteAusFormularLesen(data) == 0)
        common::showMessage("Fehler WerteAusFormularLesen", "probe");
    data.templateId = run.templateId();
    data.sprachIndex = run.templateId() - kFirstTemplate;
    if (action == "throw")
        throw std::runtime_error("probe failure");
    if (action == "handon") {
        run.handOn();
        return 0;
    }
    if (run.mode() == Mode::Silent) {
        data.sprachIndex = run.sprachIndex();
        data.rewriteTexts(run.form());
        return 0;
    }
    run.ensureWindows();
    const auto answer = common::messageSink().ask("n = " + std::to_string(static_cast<int>(data.value)), "probe",
                                                  common::MessageButtons::OkCancel, common::MessageIcon::None);
    if (answer != common::MessageAnswer::Ok)
        return 1;
    if (action == "early")
        run.release();
    run.WerteInFormularSchreiben(data);
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    return runFrameworkProgram(argc, argv, {"framework_probe", CommandLineRule::LanguageOrSilent}, run);
}
