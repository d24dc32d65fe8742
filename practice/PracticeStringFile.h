#pragma once

#include <string>

// The numbered messages with which the bidding box answers the user's calls,
// from the Huffman-coded file "CPractice/StringNewDBEng.in".
//
// The decoded text is a sequence of records: a number word followed by a
// message in double quotes, the quotes on its first and last words, e.g.
//     7 "Well done, $BID$ shows $CONVENTION$."
// A number word starts with a digit and has digits in its first four places
// as far as it is long (0042 is 42; 1234a is 1234; 12a is no number). Words
// outside messages that are not records are ignored. Inside a message the
// words between the first and the last turn \n and \t into a line feed and a
// tab; blanks, tabs and line feeds between words are kept as they stand,
// while a carriage return (also of CRLF), vertical tab or form feed drops
// with the white space after it.
class CPracticeStringFile {
public:
    // Decodes the whole file once. A file that cannot be decoded, or that
    // decodes to no message at all (another coded file in its place),
    // throws CDataFileError naming the file, and no instance is made.
    explicit CPracticeStringFile(const std::string& path);

    // The text of the first record with that number; empty when there is
    // none or its message is never closed.
    std::string mGetString(int number) const;

private:
    // Some number word is followed by a message.
    bool mHoldsAMessage() const;

    std::string m_path;
    std::string m_text;
};
