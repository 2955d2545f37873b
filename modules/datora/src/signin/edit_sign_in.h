// The edit sign-in of the device store: up to three editors registered in segment 5 of the store's
// header element, each with a salted one-way hash of the password (never the password), and the
// sign-in dialogs run before the device editor on a store that carries the record.
#pragma once

#include <stdint.h>

#include <windows.h>

namespace datora {

constexpr int kSignInRecordBytes = 423;
constexpr int kSignInSegment = 5;
constexpr char kSignInTag[] = "V8.40";
constexpr int kSignInUsers = 3;
constexpr int kPasswordMinChars = 4;
constexpr int kPasswordMaxChars = 10;

#pragma pack(push, 1)
struct SignInEntry {           // 117 bytes
  char name[26];               // scrambled in the store; in use with more than 3 characters
  char oldPassword[11];        // the older scrambled form; zero in the hashed form
  SYSTEMTIME lastSignIn;       // UTC
  uint8_t salt[16];
  uint8_t hash[32];
  uint8_t reserved[16];
};
struct EditSignInRecord {      // 423 bytes
  int16_t size;
  char tag[6];
  uint8_t reserved[64];
  SignInEntry entries[kSignInUsers];
};
#pragma pack(pop)
static_assert(sizeof(SignInEntry) == 117, "sign-in entry");
static_assert(sizeof(EditSignInRecord) == kSignInRecordBytes, "sign-in record");
static_assert(offsetof(EditSignInRecord, entries) == 72, "sign-in entries");
static_assert(offsetof(SignInEntry, salt) == 53 && offsetof(SignInEntry, hash) == 69, "sign-in hash");

// The sign-in flags of the application record's user flags byte.
enum SignInFlag { kRememberPassword = 1, kSignedInForEditing = 2, kReadOnlyChosen = 4 };

enum SignInLoad { kNoSignInRecord = 0, kSignInRecordLoaded = 1, kSignInRecordUnusable = 2 };
// Segment 5 of the unit's header element: no record (none needed), a valid record with its names
// unscrambled, or a record of another size or tag, left as it is (a newer one is reported).
int LoadSignInRecord(int unit, EditSignInRecord* record);
// Names scrambled, the 423 bytes written: 1 saved, 0 a failed write.
int SaveSignInRecord(int unit, const EditSignInRecord& record);

// True for an entry with a name of more than 3 characters.
bool EntryInUse(const SignInEntry& entry);
// The names of users 2 and 3 as "OtherUserModificBox" left them put into the list: a changed or
// short name clears its entry (a new name keeps no password), a third user goes into entry 2
// while it is free, and entry 3 moves up when entry 2 is left empty.
void ApplyOtherUserNames(EditSignInRecord* record, const char* second, const char* third);
// A new salt and the hash of the password into the entry (the older field cleared).
void SetEntryPassword(SignInEntry* entry, const char* password);
// True when the password is the entry's: the salted hash compared in constant time, or for an
// entry of the older form its unscrambled password.
bool EntryPasswordMatches(const SignInEntry& entry, const char* password);

enum SignInResult { kSignInGoOn = 0, kSignInStop = 1, kSignInReadOnly = 2 };
// The sign-in before the device editor on the open store: go on as opened, stop the opening, or
// go on read-only.
int RunEditSignIn(HWND owner, int unit);

}  // namespace datora
