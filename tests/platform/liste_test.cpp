/*
 * Exercises linked lists whose heads must be registered before elements can be put in, and which
 * share one cursor that calls with a null list work from. Most tests build lists through the
 * fixture's two heads, change them, and compare the chain with expected contents or with a plain
 * walk that uses neither index nor remembered end. Stored lists are checked against bytes put
 * together by hand, both in memory and through the disk layer, and damaged ones must leave a
 * registered, empty list. The last tests fill the register of heads itself, up to and beyond its
 * size.
 */
#include "platform/liste.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "host/cp1252.h"
#include "host/host.h"
#include "platform/disk.h"
#include "platform/speicher.h"
#include "support/umgebung.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Appends the value lowest byte first, whatever the host's byte order: 0x12345678 becomes 78 56 34
// 12.
void le32(Bytes& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
}

// One stored element as the list format lays it out: marker, six header words, data.
void element(Bytes& b, uint32_t schluessel, const std::string& daten, int64_t groesse = -1) {
  le32(b, 0xFFFFFFFF);
  le32(b, 0);
  le32(b, 0);
  le32(b, 1);
  le32(b, schluessel);
  // The stored size counts the 24 header bytes and the data but not the marker, so "ab" gives 26.
  // A groesse of 0 or more is written instead, without changing the data, to build damaged
  // elements.
  le32(b, groesse >= 0 ? uint32_t(groesse) : uint32_t(daten.size() + 24));
  le32(b, 0);
  b.insert(b.end(), daten.begin(), daten.end());
}

// Equality covers key and data only, so lists at different addresses compare equal when they hold
// the same things in the same order.
struct Inhalt {
  uint32_t schluessel;
  std::string daten;
  bool operator==(const Inhalt&) const = default;
};

// Copies the chain in order, starting behind the head, which carries no data. The length comes
// from groesse less the 24 header bytes, so zero bytes inside the data survive.
std::vector<Inhalt> inhalt(Liste* kopf) {
  std::vector<Inhalt> v;
  for (Liste_Element* e = kopf->naechstes; e; e = e->naechstes)
    v.push_back({e->schluessel, std::string(static_cast<char*>(e->daten), e->groesse - 24)});
  return v;
}

// Both heads are registered before each test and emptied after it. A test that unregisters one, by
// freeing or moving it, has to call Liste_Neu on it again before it uses it further or ends.
class Listen : public ::testing::Test {
 protected:
  void SetUp() override {
    Liste_Neu(&a);
    Liste_Neu(&b);
  }
  void TearDown() override {
    Liste_Alle_Loeschen(&a);
    Liste_Alle_Loeschen(&b);
  }
  Liste_Element* neu(Liste* kopf, Liste_Element* nach, const std::string& daten, uint32_t schluessel) {
    return Liste_Neues_Element(kopf, nach, daten.data(), uint32_t(daten.size()), schluessel);
  }
  // Liste_In_Speicher allocates the block and returns its length. The bytes are copied out first
  // because the block belongs to the caller and is freed here.
  Bytes speicher(Liste* kopf, uint32_t filter = LISTE_ALLE_SCHLUESSEL) {
    uint8_t* block = nullptr;
    const uint32_t laenge = Liste_In_Speicher(&block, kopf, filter);
    Bytes b(block, block + laenge);
    Speicher_Befreien(block);
    return b;
  }
  Liste a{}, b{};
};

TEST_F(Listen, InsertionPlacesElementsAndRefusesForeignPositions) {
  // Null data of length 0 still gets one zero byte, hence a size of 24 + 1 = 25 and a data pointer
  // that can be read.
  Liste_Element* leer = Liste_Neues_Element(&a, nullptr, nullptr, 0, 9);
  ASSERT_NE(leer, nullptr);
  EXPECT_EQ(leer->groesse, 25u);
  EXPECT_EQ(static_cast<uint8_t*>(leer->daten)[0], 0);

  Liste_Element* x = neu(&a, leer, "x", 1);
  neu(&a, nullptr, "erst", 2);  // null inserts directly after the head
  neu(&a, &a, "ganz vorn", 3);  // so does the head itself
  EXPECT_EQ(inhalt(&a), (std::vector<Inhalt>{{3, "ganz vorn"}, {2, "erst"}, {9, std::string(1, '\0')}, {1, "x"}}));
  EXPECT_EQ(x->vorher, leer);

  // An element is accepted as position only in its own list. The refused call returns null and a
  // keeps its four elements.
  Liste_Element* fremd = neu(&b, nullptr, "b", 5);
  EXPECT_EQ(neu(&a, fremd, "nein", 4), nullptr);
  EXPECT_EQ(Liste_Anzahl(&a), 4);

  // Without registration even the null position, which is otherwise valid, is refused.
  Liste unregistriert{};
  EXPECT_EQ(neu(&unregistriert, nullptr, "nein", 4), nullptr);
}

TEST_F(Listen, DeletionReturnsThePreviousNodeAndRefusesHeadAndStrangers) {
  Liste_Element* e1 = neu(&a, nullptr, "1", 1);
  Liste_Element* e2 = neu(&a, e1, "2", 2);
  Liste_Element* fremd = neu(&b, nullptr, "b", 3);
  // Emptied so that the messages searched for below can only come from the two refused deletions.
  host::log_clear_captured();

  // A refused deletion hands back the pointer it was given, so the return value alone does not
  // tell it from success; the count and the log do.
  EXPECT_EQ(Liste_Element_Loeschen(&a, &a), &a);
  EXPECT_EQ(Liste_Element_Loeschen(&a, fremd), fremd);
  EXPECT_EQ(Liste_Anzahl(&a), 2);
  const std::string log = host::log_captured();
  EXPECT_NE(log.find("Listenkopf nicht löschen"_w), std::string::npos);
  EXPECT_NE(log.find("Löschelement nicht da"_w), std::string::npos);

  EXPECT_EQ(Liste_Element_Loeschen(&a, e2), e1);
  // The cursor is on the returned node, so an iteration goes on from there.
  EXPECT_EQ(Liste_Anzahl(nullptr), 0);
  EXPECT_EQ(Liste_Element_Loeschen(&a, e1), &a);

  neu(&a, nullptr, "3", 3);
  // A null element means the whole contents: the list is emptied but its head stays registered,
  // unlike after Liste_Alle_Loeschen below, which gives up the slot and returns false when called
  // again.
  EXPECT_EQ(Liste_Element_Loeschen(&a, nullptr), nullptr);
  EXPECT_GE(Liste_Index(&a), 0);
  EXPECT_EQ(Liste_Anzahl(&a), 0);

  EXPECT_TRUE(Liste_Alle_Loeschen(&b));
  EXPECT_EQ(Liste_Index(&b), -1);
  EXPECT_FALSE(Liste_Alle_Loeschen(&b));
  Liste_Neu(&b);
}

TEST_F(Listen, WalksAndSearches) {
  EXPECT_EQ(Liste_Anzahl(&a), 0);
  // The last element of an empty list is the head itself, not null, so the result can be passed
  // straight on as the position for appending.
  EXPECT_EQ(Liste_Letztes_Element(&a), &a);
  EXPECT_EQ(Liste_Erstes_Element(&a), nullptr);

  // Length 5 takes in the terminating zero. The string search needs it, which is why "drei",
  // stored without one, is not found further down.
  Liste_Element* e1 = neu(&a, nullptr, std::string("eins", 5), 7);
  Liste_Element* e2 = neu(&a, e1, std::string("zwei", 5), 7);
  Liste_Element* e3 = neu(&a, e2, "drei", 8);  // no terminator in the data
  // The search starts behind the node it is given. Passing the last hit therefore finds the next
  // element with the same key: e1 from the head, then e2 from e1.
  EXPECT_EQ(Liste_Suche_Element(&a, 7), e1);
  EXPECT_EQ(Liste_Suche_Element(e1, 7), e2);
  EXPECT_EQ(Liste_Suche_Element(&a, 8), e3);
  EXPECT_EQ(Liste_Suche_Element(&a, 9), nullptr);
  EXPECT_EQ(Liste_Suche_String(&a, "zwei"), e2);
  EXPECT_EQ(Liste_Suche_String(&a, "Zwei"), nullptr);
  EXPECT_EQ(Liste_Suche_String(&a, "drei"), nullptr);
  EXPECT_EQ(Liste_Letztes_Element(&a), e3);

  EXPECT_EQ(Liste_Erstes_Element(&a), e1);
  EXPECT_EQ(Liste_Cursor_Weiter(), e2);
  // This call moves the cursor as well: had it stayed on e2, the next Liste_Cursor_Weiter would
  // return e3 and not null.
  EXPECT_EQ(Liste_Next_Element(&a, e3), nullptr);
  EXPECT_EQ(Liste_Cursor_Weiter(), nullptr);

  EXPECT_TRUE(Liste_Cursor_Auf_Element(&a, e2));
  // With a null list, counting covers what lies behind the cursor: from e2 that is e3 alone.
  EXPECT_EQ(Liste_Anzahl(nullptr), 1);
  Liste_Element* fremd = neu(&b, nullptr, "b", 1);
  EXPECT_FALSE(Liste_Cursor_Auf_Element(&a, fremd));
  // Getting e3 shows that the cursor is still in a, despite the insertion into b and the refused
  // move.
  EXPECT_EQ(Liste_Letztes_Element(nullptr), e3);
}

// The first element with the key, found by walking the chain.
Liste_Element* erstes_mit(Liste* kopf, uint32_t schluessel) {
  for (Liste_Element* e = kopf->naechstes; e; e = e->naechstes)
    if (e->schluessel == schluessel) return e;
  return nullptr;
}

// A long list is searched through its key index: whatever changes the list,
// every search still finds the first element with its key, as a walk does.
TEST_F(Listen, SearchesOfALongListFindTheFirstElementWithTheKeyAfterEveryChange) {
  constexpr uint32_t kSchluessel = 12;  // keys 0..11 and one that is never there
  // Compares each search with the plain walk; key 12 is never inserted, so both must give null for
  // it. A failed ASSERT leaves only this lambda, and the test goes on with its next step.
  auto pruefen = [](Liste* kopf, const char* schritt) {
    for (uint32_t k = 0; k <= kSchluessel; ++k)
      ASSERT_EQ(Liste_Suche_Element(kopf, k), erstes_mit(kopf, k)) << schritt << ", Schlüssel " << k;
  };
  // Sixty elements, every key five times over.
  for (int i = 0; i < 60; ++i) neu(&a, Liste_Letztes_Element(&a), "x", uint32_t(i % kSchluessel));
  pruefen(&a, "angelegt");
  // The list has not changed since the first pass, so searches must give the same answers with
  // whatever index that pass left behind.
  pruefen(&a, "mit Index");

  struct Einfuegen {
    const char* schritt;
    int nach;  // the element after which it goes: -1 the head, -2 the last
    uint32_t schluessel;
  };
  // clang-format off
  const Einfuegen einfuegen[] = {
      {"vorn", -1, 3},           {"am Ende", -2, 4},           {"direkt vor dem ersten", 2, 5},
      {"mitten hinein", 30, 1},  {"neuer Schlüssel", 10, 11}, {"vor das erste", 0, 0},
  };
  // clang-format on
  for (const Einfuegen& e : einfuegen) {
    // Values from 0 up count steps from the first element. With 3 already put in front, the list
    // starts 3, 0, 1, so 2 stops at key 1 and the new 5 lands ahead of the older ones; 0 stops at
    // the 3 and puts the new 0 before the old.
    Liste_Element* nach = e.nach == -1 ? &a : e.nach == -2 ? Liste_Letztes_Element(&a) : a.naechstes;
    for (int i = 0; e.nach > 0 && i < e.nach; ++i) nach = nach->naechstes;
    neu(&a, nach, "y", e.schluessel);
    pruefen(&a, e.schritt);
  }

  // The first of a key deleted, then a key's every element.
  Liste_Element_Loeschen(&a, erstes_mit(&a, 7));
  pruefen(&a, "erstes gelöscht");
  while (Liste_Element* e = erstes_mit(&a, 9)) Liste_Element_Loeschen(&a, e);
  pruefen(&a, "Schlüssel gelöscht");
  // Key 9 had no element left, so the search has to pick up a key that comes back, here near the
  // front.
  neu(&a, a.naechstes->naechstes, "z", 9);
  pruefen(&a, "Schlüssel wieder da");

  // The list moved to another head, stored and loaded back, emptied and filled again.
  Liste c;
  ASSERT_TRUE(Liste_Kopf_Verschieben(&c, &a));
  pruefen(&c, "verschoben");
  neu(&c, nullptr, "v", 2);
  pruefen(&c, "nach dem Verschieben eingefügt");
  const Bytes block = speicher(&c);
  ASSERT_TRUE(Liste_Aus_Speicher(block.data(), uint32_t(block.size()), &b));
  pruefen(&b, "geladen");
  EXPECT_EQ(inhalt(&b), inhalt(&c));
  Liste_Alle_Loeschen(&c);
  Liste_Neu(&c);
  // Each insertion goes to the front and becomes the new first of its key. Only keys 0 to 2 occur
  // now, so nothing from the earlier contents may be found for 3 to 11.
  for (int i = 0; i < 40; ++i) neu(&c, nullptr, "w", uint32_t(i % 3));
  pruefen(&c, "neu gefüllt");
  Liste_Alle_Loeschen(&c);
  // The move left a unregistered; TearDown expects it registered.
  Liste_Neu(&a);
}

// A long list knows its last element, so that appending behind it costs the
// same at any length: after every change it is the one a walk ends at, and
// only an element of this list is taken as the place to insert after.
TEST_F(Listen, ALongListsLastElementFollowsEveryChange) {
  // Walks the whole chain as the reference; for an empty list it returns the head, as
  // Liste_Letztes_Element does.
  const auto ende = [](Liste* kopf) {
    Liste_Element* e = kopf;
    while (e->naechstes) e = e->naechstes;
    return e;
  };
  for (int i = 0; i < 50; ++i) ASSERT_NE(neu(&a, Liste_Letztes_Element(&a), "x", uint32_t(i)), nullptr);
  EXPECT_EQ(Liste_Anzahl(&a), 50);
  EXPECT_EQ(Liste_Letztes_Element(&a), ende(&a));
  EXPECT_EQ(ende(&a)->schluessel, 49u);
  struct Schritt {
    const char* name;
    void (*tun)(Liste*);
  };
  // The order matters, since each step works on the result of the one before. The last key goes
  // from 49 to 48, stays 48 through the two insertions before it, and becomes 102 with the append;
  // deleting the first element, key 100, leaves it there.
  const Schritt schritte[] = {
      {"das letzte gelöscht", [](Liste* k) { Liste_Element_Loeschen(k, Liste_Letztes_Element(k)); }},
      {"vorn eingefügt", [](Liste* k) { Liste_Neues_Element(k, k, "v", 1, 100); }},
      {"vor dem letzten eingefügt",
       [](Liste* k) { Liste_Neues_Element(k, Liste_Letztes_Element(k)->vorher, "m", 1, 101); }},
      {"hinten angehängt", [](Liste* k) { Liste_Neues_Element(k, Liste_Letztes_Element(k), "h", 1, 102); }},
      {"das erste gelöscht", [](Liste* k) { Liste_Element_Loeschen(k, k->naechstes); }},
  };
  for (const Schritt& s : schritte) {
    s.tun(&a);
    EXPECT_EQ(Liste_Letztes_Element(&a), ende(&a)) << s.name;
  }
  EXPECT_EQ(ende(&a)->schluessel, 102u);
  // The last element of another list is no place in this one.
  Liste_Element* fremd = neu(&b, nullptr, "b", 5);
  EXPECT_EQ(neu(&a, fremd, "nein", 6), nullptr);
  // Moved to another head, emptied element by element, and filled again.
  Liste c;
  ASSERT_TRUE(Liste_Kopf_Verschieben(&c, &a));
  EXPECT_EQ(Liste_Letztes_Element(&c), ende(&c));
  while (c.naechstes) Liste_Element_Loeschen(&c, Liste_Letztes_Element(&c));
  EXPECT_EQ(Liste_Letztes_Element(&c), &c);
  ASSERT_NE(neu(&c, Liste_Letztes_Element(&c), "n", 7), nullptr);
  EXPECT_EQ(Liste_Letztes_Element(&c), ende(&c));
  EXPECT_EQ(Liste_Anzahl(&c), 1);
  Liste_Alle_Loeschen(&c);
  Liste_Neu(&a);
}

TEST_F(Listen, AppendingAtOnePlaceReversesCopyingKeepsOrder) {
  neu(&b, nullptr, "1", 1);
  neu(&b, Liste_Letztes_Element(&b), "2", 2);
  neu(&b, Liste_Letztes_Element(&b), "3", 3);
  // Each element is inserted at the same place, directly behind the head, so a later one pushes
  // the earlier ones back: 1, then 2 1, then 3 2 1. The source keeps its elements, as the copy
  // from b below needs them.
  EXPECT_TRUE(Liste_Anhaengen(&a, nullptr, &b));
  EXPECT_EQ(inhalt(&a), (std::vector<Inhalt>{{3, "3"}, {2, "2"}, {1, "1"}}));

  Liste c{};
  Liste_Neu(&c);
  neu(&c, nullptr, "0", 0);
  EXPECT_TRUE(Liste_Kopieren(&b, &c));
  EXPECT_EQ(inhalt(&c), (std::vector<Inhalt>{{0, "0"}, {1, "1"}, {2, "2"}, {3, "3"}}));

  // A head copied to a new address keeps working from there.
  Liste d;
  EXPECT_TRUE(Liste_Kopf_Verschieben(&d, &c));
  EXPECT_EQ(Liste_Index(&c), -1);
  // The first element points back at its head, so moving a head must also redirect that pointer to
  // the new address.
  EXPECT_EQ(d.naechstes->vorher, &d);
  EXPECT_EQ(Liste_Anzahl(&d), 4);
  Liste_Alle_Loeschen(&d);
}

TEST_F(Listen, MemoryFormatIsExactAndRoundTrips) {
  Liste_Element* e = neu(&a, nullptr, "ab", 5);
  e = neu(&a, e, "xyz", 6);
  neu(&a, e, "c", 5);

  Bytes erwartet;
  element(erwartet, 5, "ab");
  element(erwartet, 6, "xyz");
  element(erwartet, 5, "c");
  le32(erwartet, 0xF0F0F0F0);
  const Bytes alle = speicher(&a);
  EXPECT_EQ(alle, erwartet);

  Bytes nur5;
  element(nur5, 5, "ab");
  element(nur5, 5, "c");
  le32(nur5, 0xF0F0F0F0);
  // The filter drops the element with key 6 and keeps the order of the others; the end word is
  // written all the same.
  EXPECT_EQ(speicher(&a, 5), nur5);

  // Loading replaces what the list held, so this element must be gone afterwards.
  neu(&b, nullptr, "alt", 1);
  ASSERT_TRUE(Liste_Aus_Speicher(alle.data(), uint32_t(alle.size()), &b));
  EXPECT_EQ(inhalt(&b), inhalt(&a));
  EXPECT_EQ(speicher(&b), alle);

  const Bytes nur_ende = {0xF0, 0xF0, 0xF0, 0xF0};
  Liste_Alle_Loeschen(&b);
  Liste_Neu(&b);
  EXPECT_EQ(speicher(&b), nur_ende);
}

TEST_F(Listen, SavedThroughTheBlockLayerAndLoadedBack) {
  const std::string ordner = testhilfe::temp_ordner("liste_speichern");
  const std::string pfad = ordner + "/liste.bin";
  Liste_Element* e = neu(&a, nullptr, std::string("\0\1\2", 3), 0xFFFFFFFE);
  e = neu(&a, e, std::string(5000, 'q'), 3);
  neu(&a, e, "z", 3);

  for (bool verschluesselt : {false, true}) {
    SCOPED_TRACE(verschluesselt);
    Disk_Datei* d = Disk_Datei_Oeffnen_Schreiben(pfad.c_str());
    ASSERT_NE(d, nullptr);
    // The key has to come before the lists when writing and be read at the same point when
    // loading.
    if (verschluesselt) Disk_Schluessel_Schreiben(d);
    EXPECT_TRUE(Liste_Speichern(d, &a));
    EXPECT_TRUE(Liste_Speichern(d, &b));
    Disk_Abschluss_Schreiben(d);
    Disk_Datei_Schliessen(d);
    if (!verschluesselt) {
      // Unscrambled, the file is the memory format of both lists and the checksum byte.
      Bytes erwartet = speicher(&a);
      erwartet.insert(erwartet.end(), {0xF0, 0xF0, 0xF0, 0xF0});
      const std::string datei = testhilfe::datei_lesen(pfad);
      // The last byte is the checksum and is left out of the comparison.
      EXPECT_EQ(Bytes(datei.begin(), datei.end() - 1), erwartet);
    }

    Liste geladen{}, leer{};
    Liste_Neu(&geladen);
    Liste_Neu(&leer);
    // Filled beforehand, so that loading the stored empty list has to remove something.
    neu(&leer, nullptr, "weg", 1);
    d = Disk_Datei_Oeffnen_Lesen(pfad.c_str());
    if (verschluesselt) Disk_Schluessel_Lesen(d);
    EXPECT_TRUE(Liste_Laden(d, &geladen));
    EXPECT_TRUE(Liste_Laden(d, &leer));
    // False is the result for a file that was read back completely, in the order it was written.
    EXPECT_FALSE(Disk_Abschluss_Pruefen(d));
    Disk_Datei_Schliessen(d);
    EXPECT_EQ(inhalt(&geladen), inhalt(&a));
    EXPECT_EQ(Liste_Anzahl(&leer), 0);
    Liste_Alle_Loeschen(&geladen);
    Liste_Alle_Loeschen(&leer);
  }
}

TEST_F(Listen, DamagedStoredListsAreRefusedAndLeaveTheListEmpty) {
  struct Fall {
    const char* name;
    Bytes bytes;
  };
  // Lets each table entry build its bytes in place from a lambda.
  auto mit = [](auto bauen) {
    Bytes b;
    bauen(b);
    return b;
  };
  // clang-format off
  const Fall faelle[] = {
      {"empty block", {}},
      {"unknown marker", mit([](Bytes& b) { le32(b, 0x12345678); le32(b, 0xF0F0F0F0); })},
      {"size below the header", mit([](Bytes& b) { element(b, 1, "", 23); le32(b, 0xF0F0F0F0); })},
      {"size zero", mit([](Bytes& b) { element(b, 1, "", 0); le32(b, 0xF0F0F0F0); })},
      {"size beyond the limit", mit([](Bytes& b) { element(b, 1, "", LISTE_ELEMENT_MAX + 1); })},
      {"data cut short", mit([](Bytes& b) { element(b, 1, "abc", 24 + 100); })},
      {"header cut short", mit([](Bytes& b) { le32(b, 0xFFFFFFFF); le32(b, 0); })},
      {"no end word", mit([](Bytes& b) { element(b, 1, "abc"); })},
  };
  // clang-format on
  const std::string pfad = testhilfe::temp_ordner("liste_defekt") + "/liste.bin";
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    neu(&a, nullptr, "alt", 1);
    EXPECT_FALSE(Liste_Aus_Speicher(f.bytes.data(), uint32_t(f.bytes.size()), &a));
    EXPECT_EQ(Liste_Anzahl(&a), 0);
    EXPECT_GE(Liste_Index(&a), 0);

    ASSERT_TRUE(Disk_Datei_Schreiben(pfad.c_str(), f.bytes.data(), uint32_t(f.bytes.size())));
    // Filled again, because the refused load from memory has already emptied the list; otherwise
    // the empty result below would prove nothing about the load from disk.
    neu(&a, nullptr, "alt", 1);
    Disk_Datei* d = Disk_Datei_Oeffnen_Lesen(pfad.c_str());
    EXPECT_FALSE(Liste_Laden(d, &a));
    EXPECT_EQ(Liste_Anzahl(&a), 0);
    Disk_Datei_Schliessen(d);
  }
}

// A league system of a thousand clubs has a list per club and the modules' own
// lists besides: every head finds its slot and is found again.
TEST(ListenRegister, HoldsTheHeadsOfAThousandClubsAndMore) {
  static Liste koepfe[2500];
  for (Liste& k : koepfe) Liste_Neu(&k);
  for (Liste& k : koepfe) Liste_Neues_Element(&k, nullptr, "x", 1, 7);
  for (const Liste& k : koepfe) ASSERT_GE(Liste_Index(&k), 0);
  for (Liste& k : koepfe) {
    EXPECT_EQ(Liste_Anzahl(&k), 1);
    // Gives the slot back; the register is shared by all tests that run in this process.
    EXPECT_TRUE(Liste_Alle_Loeschen(&k));
    EXPECT_EQ(Liste_Index(&k), -1);
  }
}

TEST(ListenRegister, AHeadBeyondTheTableEndsTheProgram) {
  static Liste koepfe[LISTE_KOEPFE + 1];
  // The heads are registered in the child process only, so the full table does not reach the other
  // tests.
  EXPECT_EXIT(
      {
        for (Liste& k : koepfe) Liste_Neu(&k);
      },
      ::testing::ExitedWithCode(1), "");
}

TEST(ListenRegister, NeuOnARegisteredHeadFreesItsElements) {
  Liste k{};
  Liste_Neu(&k);
  const int slot = Liste_Index(&k);
  Liste_Neues_Element(&k, nullptr, "x", 1, 1);
  // Registering again empties the list and keeps its slot, so a head does not take up a second
  // one.
  Liste_Neu(&k);
  EXPECT_EQ(Liste_Anzahl(&k), 0);
  EXPECT_EQ(Liste_Index(&k), slot);
  Liste_Alle_Loeschen(&k);
}

}  // namespace
