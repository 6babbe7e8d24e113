// Enhanced metafiles: the header and the player, drawing onto the recording canvas.
#include "fuzz/fuzz_input.h"
#include "platform/canvas/emf_player.h"
#include "platform/canvas/recording_canvas.h"

#include <QGuiApplication>

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Fonts of text records are realised through Qt's font database.
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QGuiApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::bytesOf(data, size);
    (void)platform::canvas::readEmfHeader(bytes);
    platform::canvas::RecordingCanvas canvas;
    (void)platform::canvas::playEmf(bytes, canvas);
    return 0;
}
