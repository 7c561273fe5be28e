#include "setup/spielstand_info.h"

#include <initializer_list>

#include "platform/disk.h"
#include "platform/temp.h"

const char* Spielstand_Kurzinfo(const char* pfad) {
  // The club and date as the save wrote them into its trailer: a few bytes
  // from its end, whatever the file's size, and nothing of a file that is not
  // a plain file. A save without a trailer is listed without details: a club
  // looked up by number in today's game could be another.
  char verein[DISK_ANHANG_VEREIN];
  char datum[DISK_ANHANG_DATUM];
  if (!Disk_Anhang_Lesen(pfad, verein, datum)) return nullptr;
  for (char* p : {verein, datum})
    for (char* c = p; *c; ++c)
      if (static_cast<unsigned char>(*c) < 32) *c = ' ';
  char* info = Temp_Sprintf("%s|%s", verein, datum);
  Text_Markup_Entschaerfen(info);
  return info;
}
