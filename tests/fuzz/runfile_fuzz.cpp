// Fuzz target over the run file's reader, and what a run read is used for:
// any bytes either read as a whole run file or are refused; a run that
// reads, written again, reads back the same and within what the reader
// reads, and is verified (played again) without fault. The same bytes are
// also taken as the packed actions and as the actions' own text, past the
// file's check: what unpacks and reads is played on a code's luck.
#include "player_files/run_file.h"
#include "player_files/runs.h"
#include "rules/game_code.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace run_files = player_files::run_files;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const run_files::Reading reading = run_files::read(bytes);
    if (reading.run.has_value() != (reading.problem == run_files::Problem::None)) std::abort();
    if (reading.run) {
        const QByteArray written = run_files::write(*reading.run);
        if (written.size() > run_files::kLargestFile) std::abort();
        const run_files::Reading again = run_files::read(written);
        if (!again.run || !(*again.run == *reading.run)) std::abort();
        (void)player_files::runs::verify(*reading.run);
    }

    // The bytes as packed actions, then as the actions' text.
    const QString text = QString::fromLatin1(bytes);
    if (const std::optional<QString> unpacked = run_files::unpack(text, 1 << 16))
        if (run_files::unpack(run_files::pack(*unpacked), 1 << 16) != unpacked) std::abort();
    if (const std::optional<std::vector<rules::Action>> actions = run_files::readActionText(text)) {
        if (run_files::actionText(*actions) != text) std::abort();
        rules::Run run;
        run.code = rules::GameCode{rules::kRulesVersion, 1, 0, 12345};
        run.actions = *actions;
        const player_files::runs::Verification verification = player_files::runs::verify(run);
        // An empty end was claimed: only a run of no days at all ends there.
        if (verification.verdict == player_files::runs::Verdict::Verified) std::abort();
    }
    return 0;
}
