// The 100-byte header of a form file and the header values of the open form.
#pragma once

#include "host/model/parameter_file.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace host {

inline constexpr std::size_t kFormularKopfGroesse = 100;

// The file version text every form file carries at offset 14.
inline constexpr std::string_view kFormularDateiVersion = "Kaldor-V.7.00";

// Offsets and widths of the header fields (integers are 32-bit little-endian).
namespace kopf {
inline constexpr std::size_t kOwner = 0; // scrambled owner name, zero-closed, 13 bytes
inline constexpr std::size_t kOwnerWidth = 13;
inline constexpr std::size_t kKey = 13;     // key byte of the scrambling
inline constexpr std::size_t kVersion = 14; // file version text, zero-closed, 14 bytes
inline constexpr std::size_t kVersionWidth = 14;
inline constexpr std::size_t kIdNr = 28;        // form ID number, signed
inline constexpr std::size_t kFormVersion = 32; // form version text, at most 7 characters, 8 bytes
inline constexpr std::size_t kFormVersionWidth = 8;
inline constexpr std::size_t kColours = 40; // five colours of three integers each, in Parameter order
} // namespace kopf

using FormularKopfBytes = std::array<unsigned char, kFormularKopfGroesse>;

// Longest texts of the shown and edited form information (title, description, size).
inline constexpr std::size_t kMaxTitelLength = 255;
inline constexpr std::size_t kMaxBeschreibLength = 255;
inline constexpr std::size_t kMaxGrosseLength = 15;

// The header values of the open form, shared by the document, the information dialogs and the exchange with
// calculation programs. Texts are Windows-1252 bytes.
struct FormHeaderValues {
    // The header of the open form as last read or about to be written.
    FormularKopfBytes FormularKopf{};
    // ID number and version text (at most 7 bytes) as shown and edited.
    std::int32_t FormularIdNr = 0;
    std::string FormularVersion;
    // 1 when the last load found a version text beginning with "Be": the document calculates at once.
    int BerechnenNachLaden = 0;

    // The owner name, unscrambled, from the last load (empty for a form never loaded), and the key byte of
    // that load (0: none yet); only the save uses them.
    std::string ownerName;
    std::uint8_t ownerKey = 0;

    // Set by the document when the shaft program ran for the open form: a save copies its working file back.
    bool hasShaftFile = false;

    // Title, description and size as read for lists and information boxes.
    std::string shownTitel;
    std::string shownBeschreib;
    std::string shownGrosse;
    // Title, description and size as the change dialog filled them (SetFormularInfo stores them).
    std::string editedTitel;
    std::string editedBeschreib;
    std::string editedGrosse;
    // The values of a new form as the new-form dialog filled them (InsertFormularObjekt stores them).
    struct NewForm {
        std::string Pfad;
        std::string FileName;
        std::string Titel;
        std::string Beschreib;
        std::string Grosse;
    } newForm;
};

// The header values of the current document (form_document.h).
FormHeaderValues& formHeaderValues();

// 32-bit little-endian integers in the header.
std::int32_t readHeaderInt(const FormularKopfBytes& kopf, std::size_t offset);
void writeHeaderInt(FormularKopfBytes& kopf, std::size_t offset, std::int32_t value);

// A zero-closed text field of the header, at most width - 1 bytes.
std::string readHeaderText(const FormularKopfBytes& kopf, std::size_t offset, std::size_t width);
// Writes the text (cut to width - 1 bytes) and zero-fills the rest of the field.
void writeHeaderText(FormularKopfBytes& kopf, std::size_t offset, std::size_t width, std::string_view text);

// True when the file version text at offset 14 is "Kaldor-V.7.00".
bool hasFormularDateiVersion(const FormularKopfBytes& kopf);

// The five colours at offsets 40-99 from / into the settings (start-up copies the settings in, a load
// copies the form's colours out).
void writeHeaderColours(FormularKopfBytes& kopf, const Parameter& settings);
void readHeaderColours(const FormularKopfBytes& kopf, Parameter& settings);

// The ID number and version text into offsets 28-39 (after the user changed them).
void writeHeaderIdAndVersion(FormularKopfBytes& kopf, std::int32_t idNr, std::string_view version);

// 1 when the version text begins with "Be", else 0.
int berechnenNachLadenForVersion(std::string_view formularVersion);

} // namespace host
