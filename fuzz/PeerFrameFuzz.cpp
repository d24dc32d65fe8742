// The online table's stream as any bytes, in any pieces: the first record
// read as a guest's hello (on the host) or as the host's answer (on a
// guest), the rest as frames. A record that reads, written again, gives the
// same bytes; the reader hands out nothing after a broken length.
//
// Input: one byte choosing the side and the size of the pieces, then the
// stream.

#include "fuzz/FuzzSupport.h"
#include "platform/PeerTransport.h"

#include <algorithm>
#include <cstdint>
#include <vector>

using fuzz::Require;

namespace {

using TBytes = std::vector<std::uint8_t>;

constexpr std::size_t kMaxMessage = 716;

TBytes Body(const TBytes& record)
{
    return TBytes(record.begin() + 4, record.end());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const bool host = (data[0] & 1) != 0;
    const std::size_t piece = 1 + (data[0] >> 1);
    CPeerRecordReader reader(CPeerWire::kMaxHandshakeBytes);
    bool first = true;
    bool broken = false;
    TBytes body;
    for (std::size_t at = 1; at < size; at += piece) {
        const std::size_t end = std::min(size, at + piece);
        reader.mAppend(std::span<const std::uint8_t>(data + at, end - at));
        for (;;) {
            const auto next = reader.mNext(body);
            if (next == CPeerRecordReader::kNone)
                break;
            if (next == CPeerRecordReader::kBroken) {
                broken = true;
                break;
            }
            Require(!broken);
            if (first) {
                first = false;
                if (host) {
                    if (const auto hello = CPeerWire::mReadHello(body))
                        Require(Body(CPeerWire::mHelloRecord(*hello)) == body);
                } else if (const auto answer = CPeerWire::mReadAnswer(body)) {
                    Require(Body(CPeerWire::mAnswerRecord(*answer)) == body);
                }
                reader.mSetLimit(4 + kMaxMessage);
                continue;
            }
            if (const auto frame = CPeerWire::mReadFrame(body, kMaxMessage)) {
                Require(!frame->m_message.empty() && frame->m_message.size() <= kMaxMessage);
                Require(Body(CPeerWire::mFrameRecord(frame->m_sender, frame->m_message)) == body);
            }
        }
        if (broken)
            break;
    }
    return 0;
}
