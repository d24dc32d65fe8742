#pragma once

#include "model/TextError.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

// A data file of the practice or of a lesson book that cannot be read as what
// it claims to be: a damaged Huffman-coded stream, or a practice database
// entry that breaks the grammar. The text names the step that failed
// ("CHuffPuff::mInputCiphertext()") or the entry's fault ("Inavlid Boolean")
// and is kept exactly as the readers have always written it.
//
// The readers of a whole file by its path say it in the user's words
// instead (mDamaged): which file, that it is damaged and how to get it
// back.
class CDataFileError : public CTextError {
public:
    using CTextError::CTextError;

    // "The practice database file /.../CPractice/X.in is damaged: it cannot
    // be decoded. ..." with what the file should be and why it is not.
    static CDataFileError mDamaged(std::string_view whatFile, const std::filesystem::path& file,
                                   std::string_view why)
    {
        return CDataFileError("The " + std::string(whatFile) + " file " + file.string() + " is damaged: " +
                              std::string(why) + ". " + kRestore);
    }
    // The same for a file that is missing or cannot be opened.
    static CDataFileError mUnreadable(std::string_view whatFile, const std::filesystem::path& file)
    {
        return CDataFileError("The " + std::string(whatFile) + " file " + file.string() + " cannot be opened. " +
                              kRestore);
    }

    // Decodes the whole coded file at the path with the decoder, whose
    // failures it reports as the file's damage.
    template <class TDecode>
    static std::string mDecodeWhole(std::string_view whatFile, const std::filesystem::path& file, TDecode decode);

private:
    static constexpr const char* kRestore = "Install the program's data files again to restore it (in the "
                                            "program's source folder, \"make run\" builds them again).";
};

template <class TDecode>
std::string CDataFileError::mDecodeWhole(std::string_view whatFile, const std::filesystem::path& file,
                                         TDecode decode)
{
    if (!std::ifstream(file, std::ios::binary))
        throw mUnreadable(whatFile, file);
    try {
        return decode(file);
    } catch (const CDataFileError&) {
        throw mDamaged(whatFile, file, "it cannot be decoded");
    } catch (const std::out_of_range&) {
        throw mDamaged(whatFile, file, "it cannot be decoded");
    }
}
