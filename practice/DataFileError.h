#pragma once

#include "model/TextError.h"

// A data file of the practice or of a lesson book that cannot be read as what
// it claims to be: a damaged Huffman-coded stream, or a practice database
// entry that breaks the grammar. The text names the step that failed
// ("CHuffPuff::mInputCiphertext()") or the entry's fault ("Inavlid Boolean")
// and is kept exactly as the readers have always written it.
class CDataFileError : public CTextError {
public:
    using CTextError::CTextError;
};
