#pragma once
// The journal as the saved game keeps it (version 5 of the extension): the
// count of entries, then one text record per entry (year, day, event, the
// count of its figures, the figures, then the weekday, separated by
// blanks), then the count of days and one record per day (year, day, money,
// liquor, mash, dealers, the three balances, then the weekday).

#include "player_files/records.h"
#include "rules/journal.h"

#include <QByteArray>

namespace player_files::saves {

// Reads the journal's records; false when they are not a whole journal
// within what the journal keeps.
bool readJournal(records::RecordReader& in, rules::Journal& journal);

// Appends the journal's records; false when one would not read back.
bool putJournal(QByteArray& out, const rules::Journal& journal);

}  // namespace player_files::saves
