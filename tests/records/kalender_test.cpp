// The game date, its texts, the match-day calendar and its planner.
#include "records/kalender.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "records/news.h"
#include "host/cp1252.h"
#include "host/host.h"
#include "menu/menue.h"
#include "menu/menue_optionen.h"
#include "records/manager.h"
#include "records/team.h"
#include "platform/haken.h"
#include "platform/registry.h"
#include "platform/zufall.h"
#include "match/kalender_routinen.h"
#include "records/wettbewerb.h"
#include "setup/zeit.h"
#include "support/umgebung.h"

namespace {

std::string zahlen(int32_t tag) { return Kalender_Get_Datum(tag, false)->Text_Zahlen; }

TEST(KalenderDatum, DatesOfTheSeasonsAndTheirWeekdays) {
  struct Fall {
    int32_t tag;
    const char* text;
    const char* zahlen;
    uint8_t schaltjahr;
  } faelle[] = {
      {0, "Donnerstag, 1.Juli 1999", "Donnerstag, 1.7.1999", 1},
      {184, "Samstag, 1.Januar 2000", "Samstag, 1.1.2000", 1},
      {243, "Dienstag, 29.Februar 2000", "Dienstag, 29.2.2000", 1},
      {365, "Freitag, 30.Juni 2000", "Freitag, 30.6.2000", 1},
      {366, "Samstag, 1.Juli 2000", "Samstag, 1.7.2000", 0},  // the second season starts
  };
  for (const Fall& f : faelle) {
    const Kalender_Datum* d = Kalender_Get_Datum(f.tag, true);
    EXPECT_STREQ(d->Text, f.text) << f.tag;
    EXPECT_STREQ(d->Text_Zahlen, f.zahlen) << f.tag;
    EXPECT_EQ(d->Schaltjahr, f.schaltjahr) << f.tag;
    EXPECT_EQ(d->Tagnummer, f.tag);
    EXPECT_EQ(Kalender_Tag_Von_Datum(d->Tag, d->Monat, d->Jahr), f.tag);
  }
  EXPECT_EQ(Kalender_Get_Datum(0, false)->Wochentag, DONNERSTAG);
  EXPECT_STREQ(Kalender_Get_Datum(0, false)->Text, "1.Juli 1999");
  EXPECT_STREQ(Kalender_Datum_Text_Monatsname(214, false), "31.Januar 2000");
  EXPECT_STREQ(Kalender_Datum_Text_Zahlen(245, false), "2.3.2000");
  EXPECT_STREQ(Kalender_Get_Datum(250, false)->Monat_Name, "März"_w);
}

// "Today" is today's date, in a season without a 29 February too, and asking
// for it is no fault to log.
TEST(KalenderDatum, TodayIsTheCurrentDay) {
  host::log_clear_captured();
  for (const int32_t tag : {0, 200, 366 + 100, 731 + 300}) {
    Kalender_Datum heute;
    heute.Tagnummer = tag;
    Kalender_Init(&heute);
    const Kalender_Datum* d = Kalender_Get_Datum(KALENDER_HEUTE, true);
    const Kalender_Datum* erwartet = Kalender_Get_Datum(tag, true);
    EXPECT_EQ(d->Tagnummer, tag);
    EXPECT_STREQ(d->Text, erwartet->Text) << tag;
    EXPECT_EQ(d->Schaltjahr, erwartet->Schaltjahr) << tag;
  }
  Kalender_Exit();
  EXPECT_EQ(host::log_captured().find("Kalender_Get_Datum"), std::string::npos) << host::log_captured();
}

TEST(KalenderDatum, OwnLeapRuleForCenturiesAndMillennia) {
  struct Fall {
    int32_t jahr;
    bool hat_29_februar;
  } faelle[] = {{2000, true}, {2004, true}, {2100, false}, {2400, false}, {2996, true}, {3000, true}, {3100, false}};
  for (const Fall& f : faelle) {
    const int32_t tag = Kalender_Tag_Von_Datum(28, 2, f.jahr) + 1;
    EXPECT_EQ(zahlen(tag), (f.hat_29_februar ? "29.2." : "1.3.") + std::to_string(f.jahr)) << f.jahr;
    // The leap flag belongs to the season whose February it is.
    EXPECT_EQ(Kalender_Get_Datum(Kalender_Tag_Von_Datum(1, 12, f.jahr - 1), false)->Schaltjahr, f.hat_29_februar);
  }
}

TEST(KalenderDatum, AgreesWithTheCommonCalendarForOneHundredYears) {
  using namespace std::chrono;
  const sys_days tag_0 = sys_days{year{1999} / July / 1};
  // The two calendars first differ in 2400; a century shows the months, leap years and weekdays.
  for (int32_t tag = 0; tag < 36890; ++tag) {
    const year_month_day erwartet{tag_0 + days{tag}};
    const Kalender_Datum* d = Kalender_Get_Datum(tag, false);
    ASSERT_EQ(d->Tag, static_cast<int>(unsigned(erwartet.day()))) << tag;
    ASSERT_EQ(d->Monat, static_cast<int>(unsigned(erwartet.month()))) << tag;
    ASSERT_EQ(d->Jahr, int(erwartet.year())) << tag;
    // Saturday is weekday 0.
    ASSERT_EQ(d->Wochentag, static_cast<int>((weekday{tag_0 + days{tag}}.c_encoding() + 1) % 7)) << tag;
    ASSERT_EQ(Kalender_Tag_Von_Datum(d->Tag, d->Monat, d->Jahr), tag);
  }
}

TEST(KalenderDatum, TwoResultsStayValidAThirdOverwritesTheFirst) {
  const Kalender_Datum* a = Kalender_Get_Datum(10, false);
  const Kalender_Datum* b = Kalender_Get_Datum(20, false);
  EXPECT_EQ(a->Tagnummer, 10);
  EXPECT_EQ(b->Tagnummer, 20);
  const Kalender_Datum* c = Kalender_Get_Datum(30, false);
  EXPECT_EQ(c, a);
  EXPECT_EQ(a->Tagnummer, 30);
  EXPECT_EQ(b->Tagnummer, 20);
}

TEST(KalenderDatum, DatesThatDoNotExistEndAtOnce) {
  host::log_clear_captured();
  // Past the month's end: the month's last day.
  EXPECT_EQ(zahlen(Kalender_Tag_Von_Datum(31, 2, 2001)), "28.2.2001");
  EXPECT_EQ(zahlen(Kalender_Tag_Von_Datum(31, 4, 2000)), "30.4.2000");
  // No such month or day, or before the first day: 0.
  EXPECT_EQ(Kalender_Tag_Von_Datum(1, 13, 2000), 0);
  EXPECT_EQ(Kalender_Tag_Von_Datum(0, 5, 2000), 0);
  EXPECT_EQ(Kalender_Tag_Von_Datum(30, 6, 1999), 0);
  EXPECT_NE(host::log_captured().find("Kalender_Tag_Von_Datum: Datum 1.13.2000 falsch!"), std::string::npos);
  // Far dates come back whole, and a negative day counts as day 0.
  EXPECT_EQ(zahlen(Kalender_Tag_Von_Datum(15, 8, 900000)), "15.8.900000");
  EXPECT_EQ(zahlen(-5), "1.7.1999");
}

TEST(KalenderTexte, Durations) {
  struct Fall {
    int32_t tage;
    const char* text;
  } faelle[] = {{-3, "0 Tage"},   {0, "0 Tage"},    {1, "1 Tag"},    {9, "9 Tage"},   {10, "2 Wochen"},
                {17, "3 Wochen"}, {41, "6 Wochen"}, {42, "1 Monat"}, {75, "3 Monate"}};
  const int32_t von = 100;
  for (const Fall& f : faelle) {
    const int32_t bis = von + f.tage;
    EXPECT_STREQ(Kalender_Dauer_Text(&von, &bis), f.text) << f.tage;
  }
  EXPECT_STREQ(Kalender_Dauer_Text(nullptr, &von), "");
  EXPECT_STREQ(Kalender_Dauer_Text(&von, nullptr), "");
}

TEST(KalenderTexte, Weather) {
  // clang-format off
  struct Fall {
    int32_t temperatur, wetter;
    const char* text;
  } faelle[] = {
      {20, 100, "starker Regen"},     {20, 84, "starker Regen"},   {20, 83, "Regen"},   {20, 67, "Regen"},
      {20, 66, "Stark bewölkt"_w},    {20, 49, "bewölkt"_w},       {20, 32, "leicht bewölkt"_w},
      {20, 15, "wolkenlos"},          {20, 0, "wolkenlos"},        {20, 250, "starker Regen"},
      {20, -9, "wolkenlos"},          {1, 100, "starker Schneefall"}, {1, 83, "Schneefall"},
      {-10, 66, "Stark bewölkt"_w},   {2, 100, "starker Regen"},
  };
  // clang-format on
  for (const Fall& f : faelle) EXPECT_STREQ(Kalender_Wetter_Text(f.temperatur, f.wetter), f.text) << f.wetter;
}

// A started calendar with a competition table: a league (id 10, slot 3), a
// cup of two legs per round (id 30, slot 40) and two parallel groups (ids 20
// and 21, slot 70).
class KalenderTabelle : public ::testing::Test {
 protected:
  void SetUp() override {
    Kalender_Init(nullptr);
    ASSERT_TRUE(Wettbewerb_Init());
    wettbewerb(0, "Liga", 10, 3);
    wettbewerb(1, "Gruppe A", 20, 70)->Parallelgruppe = 2;
    wettbewerb(2, "Gruppe B", 21, 70)->Vorgruppe = 1;
    wettbewerb(3, "Pokal", 30, 40)->BEST_OF_X = 2;
    host::log_clear_captured();
  }
  void TearDown() override {
    Wettbewerb_Exit();
    Kalender_Exit();
  }
  static Wettbewerb_Daten* wettbewerb(int index, const char* name, int32_t id, int32_t slot) {
    Wettbewerb_Daten* w = Wettbewerb_Record(index);
    Wettbewerb_Standard_Record(*w);
    std::strcpy(w->Name, name);
    w->Id = id;
    w->Termin = slot;
    return w;
  }
  static std::vector<int32_t> spieltag(int32_t tag) {
    int32_t ids[MAX_WETTBEWERBE];
    return std::vector<int32_t>(ids, ids + Kalender_Get_Spieltag(tag, true, ids));
  }
  // The season days on which the slot plays.
  static std::vector<int32_t> tage(int32_t slot) {
    std::vector<int32_t> t;
    for (int32_t st = 0; st < KALENDER_SAISONTAGE; ++st)
      if (Kalender_Slot_Spielt(st, slot)) t.push_back(st);
    return t;
  }
};

TEST_F(KalenderTabelle, WhoPlaysOnADay) {
  ASSERT_TRUE(Kalender_Spieltag_Setzen(12, 70, -1));
  ASSERT_TRUE(Kalender_Spieltag_Setzen(12, 3, -1));
  ASSERT_TRUE(Kalender_Spieltag_Setzen(19, 3, -1));
  // In slot order, a slot's competition with all its parallel groups.
  EXPECT_EQ(spieltag(12), (std::vector<int32_t>{10, 20, 21}));
  EXPECT_EQ(spieltag(19), (std::vector<int32_t>{10}));
  EXPECT_TRUE(spieltag(13).empty());
  EXPECT_TRUE(Kalender_Wettbewerb_Spielt_Am_Tag(12, 21));
  EXPECT_FALSE(Kalender_Wettbewerb_Spielt_Am_Tag(19, 21));
  // Into the game loop's list of today's competitions.
  EXPECT_EQ(Kalender_Get_Spieltag(12, false, nullptr), 3);
  int32_t heute[ZEIT_MAX_WETTBEWERBE];
  EXPECT_EQ(Zeit_Heutige_Wettbewerbe(heute), 3);
  EXPECT_EQ(heute[2], 21);
  EXPECT_EQ(Kalender_Get_Spieltag(13, false, nullptr), 0);
  EXPECT_EQ(Zeit_Heutige_Wettbewerbe(nullptr), 0);
  // Nothing outside the season's 366 days, and nothing without a calendar.
  EXPECT_EQ(Kalender_Get_Spieltag(366, true, nullptr), 0);
  EXPECT_EQ(Kalender_Get_Spieltag(-7, true, nullptr), 0);
  Kalender_Exit();
  EXPECT_EQ(Kalender_Get_Spieltag(12, true, nullptr), 0);
}

TEST_F(KalenderTabelle, MatchDayNumbersAndDates) {
  for (int32_t st : {5, 12, 19}) Kalender_Spieltag_Setzen(st, 3, -1);
  for (int32_t st : {5, 19, 33, 47}) Kalender_Spieltag_Setzen(st, 40, -1);
  EXPECT_EQ(Kalender_Get_Spieltag_Nummer(4, 10, nullptr), -1);
  EXPECT_EQ(Kalender_Get_Spieltag_Nummer(12, 10, nullptr), 1);
  EXPECT_EQ(Kalender_Get_Spieltag_Nummer(500, 10, nullptr), 2);
  EXPECT_EQ(Kalender_Get_Spieltag_Datum(10, 2), 19);
  EXPECT_EQ(Kalender_Get_Spieltag_Datum(10, 3), Kalender_Get_Saisonstart());
  // The cup counts rounds of two legs: day 19 is the second leg of round 0.
  int32_t rest = -1;
  EXPECT_EQ(Kalender_Get_Spieltag_Nummer(19, 30, &rest), 0);
  EXPECT_EQ(rest, 1);
  EXPECT_EQ(Kalender_Get_Spieltag_Nummer(33, 30, &rest), 1);
  EXPECT_EQ(rest, 0);
  EXPECT_EQ(Kalender_Get_Spieltag_Datum(30, 1), 33);
  // A round's legs: the first and the second day of it; a leg beyond the
  // round's stays within it.
  EXPECT_EQ(Kalender_Get_Spieltag_Datum(30, 0, 1), 19);
  EXPECT_EQ(Kalender_Get_Spieltag_Datum(30, 1, 1), 47);
  EXPECT_EQ(Kalender_Get_Spieltag_Datum(30, 1, 5), 47);
  EXPECT_EQ(Kalender_Get_Spieltag_Datum(10, 1, 1), 12);
  Kalender_Spieltage_Loeschen(10);
  EXPECT_TRUE(tage(3).empty());
  EXPECT_EQ(tage(40).size(), 4u);
}

TEST_F(KalenderTabelle, AGroupKeepsItsDaysAndDaysOutsideTheSeasonAreRefused) {
  EXPECT_TRUE(Kalender_Spieltag_Setzen(10, 3, 5));
  EXPECT_EQ(Kalender_Tag_Besitzer(10), 5);
  // Another group's slot of the same 32-slot word is refused; a slot without group is not.
  EXPECT_FALSE(Kalender_Spieltag_Setzen(10, 4, 6));
  EXPECT_TRUE(Kalender_Spieltag_Setzen(10, 4, 5));
  EXPECT_TRUE(Kalender_Spieltag_Setzen(10, 7, -1));
  EXPECT_EQ(Kalender_Tag_Besitzer(10), 5);
  // A season day index beyond the table is never used.
  EXPECT_FALSE(Kalender_Spieltag_Setzen(400, 3, -1));
  EXPECT_FALSE(Kalender_Spieltag_Setzen(-1, 3, -1));
  EXPECT_FALSE(Kalender_Spieltag_Setzen(10, 128, -1));
  EXPECT_NE(host::log_captured().find("Kalender_Spieltag_Setzen: Tag 400 nicht in der Saison!"), std::string::npos);
}

TEST_F(KalenderTabelle, PlannerPutsMatchDaysOnTheWantedWeekday) {
  Zufall_Set_Seed(99);
  // Saturdays in weeks 10..14: five dates for five match days.
  const int32_t gruppe = Kalender_Spieltage_Planen(5, -1, 0, SAMSTAG, 100, 10, 14, 3, -1, -1, -1, false, false);
  EXPECT_EQ(gruppe, 0);
  const std::vector<int32_t> t = tage(3);
  ASSERT_EQ(t.size(), 5u);
  for (int32_t st : t) {
    EXPECT_EQ(Kalender_Get_Datum(st, false)->Wochentag, SAMSTAG);
    EXPECT_EQ(Kalender_Tag_Besitzer(st), 0);
  }
  EXPECT_EQ(t.front() / 7, 10);
  EXPECT_EQ(t.back() / 7, 14);
  // The group counter moved on; the next plan of the slot starts after its last match day.
  EXPECT_EQ(Kalender_Spieltage_Planen(3, -1, 0, SAMSTAG, 100, 0, 52, 3, -1, -1, -1, true, false), 1);
  const std::vector<int32_t> danach = tage(3);
  ASSERT_EQ(danach.size(), 8u);
  EXPECT_GT(danach[5], t.back());
}

TEST_F(KalenderTabelle, PlannerRefusesTooFewDatesAndEntersNothing) {
  // Five weeks give five Saturdays and fifteen other days: not 21.
  EXPECT_EQ(Kalender_Spieltage_Planen(21, -1, 0, SAMSTAG, 100, 10, 14, 3, -1, -1, -1, false, false), -1);
  EXPECT_TRUE(tage(3).empty());
  EXPECT_EQ(Kalender_Neue_Planungsgruppe(), 0);
  // A blocked range leaves its weeks out: with weeks 11..14 blocked, week 10
  // has four days for five match days.
  EXPECT_EQ(Kalender_Spieltage_Planen(5, -1, 0, SAMSTAG, 100, 10, 14, 3, 11, 14, 7, true, false), -1);
  // Twenty fit, most of them on other weekdays.
  EXPECT_EQ(Kalender_Spieltage_Planen(20, -1, 0, SAMSTAG, 100, 10, 14, 3, -1, -1, 7, false, false), 7);
  EXPECT_EQ(tage(3).size(), 20u);
}

TEST_F(KalenderTabelle, PlannerKeepsTwoLegsFourteenDaysApart) {
  for (uint32_t seed : {1u, 2u, 3u}) {
    Kalender_Re_Init();
    Zufall_Set_Seed(static_cast<int32_t>(seed));
    ASSERT_NE(Kalender_Spieltage_Planen(6, -1, 0, MITTWOCH, 100, 2, 40, 40, 20, 22, -1, false, true), -1);
    const std::vector<int32_t> t = tage(40);
    ASSERT_EQ(t.size(), 6u);
    for (std::size_t i = 0; i < t.size(); i += 2) {
      EXPECT_EQ(t[i + 1] - t[i], 14) << seed;
      EXPECT_EQ(Kalender_Get_Datum(t[i], false)->Wochentag, MITTWOCH);
      for (int32_t st : {t[i], t[i + 1]}) EXPECT_TRUE(st / 7 < 20 || st / 7 > 22) << st;
    }
  }
}

TEST_F(KalenderTabelle, PlannerLeavesLaterStagesTheirShareAndOtherGroupsTheirDays) {
  // Another group's Saturdays in weeks 0..9 are taken.
  for (int32_t woche = 0; woche < 10; ++woche) Kalender_Spieltag_Setzen(woche * 7 + 2, 5, 9);
  // Ten match days now, ten of a later stage in the same weeks: the first part of the weeks.
  ASSERT_EQ(Kalender_Spieltage_Planen(10, -1, 10, SAMSTAG, 100, 0, 52, 3, -1, -1, -1, false, false), 0);
  const std::vector<int32_t> t = tage(3);
  ASSERT_EQ(t.size(), 10u);
  // Within the first half of the 42 free Saturdays (weeks 10..30).
  for (int32_t st : t) {
    EXPECT_GE(st / 7, 10);
    EXPECT_LE(st / 7, 30);
  }
}

TEST_F(KalenderTabelle, DistributorStopsWhenNothingCanBeEntered) {
  for (int32_t st : {30, 37, 44}) Kalender_Spieltag_Setzen(st, 3, 1);
  int32_t liste[] = {30, 37, 44};
  EXPECT_FALSE(Kalender_Spieltage_Verteilen(2, 4, 3, liste, 2));
  EXPECT_EQ(std::count(liste, liste + 3, -2), 3);
  // A list with room enters what was asked and marks it.
  int32_t frei[] = {50, 57, 64, 71};
  EXPECT_TRUE(Kalender_Spieltage_Verteilen(2, 4, 4, frei, 2));
  EXPECT_EQ(std::count(frei, frei + 4, -1), 2);
  EXPECT_EQ(tage(4).size(), 2u);
}

}  // namespace

namespace {

struct Eintrag {
  int32_t tag;
  std::string name;
  bool vorhanden;
};
std::vector<Eintrag> spur;

void beobachten(int32_t tag, const char* eintrag, bool vorhanden) { spur.push_back({tag, eintrag, vorhanden}); }

// The step's rows by the day they ran on, with the routine list's block of each.
class KalenderTagWeiter : public ::testing::Test {
 protected:
  void SetUp() override {
    Kalender_Init(nullptr);
    spur.clear();
    Kalender_Beobachter_Setzen(&beobachten);
    option_0 = Menue_Screen.optionen[9];
    Menue_Screen.optionen[9] = 3;  // option 0: both autosaves
    ASSERT_EQ(Globale_Optionen(OPTION_AUTOSAVE), 3);
  }
  void TearDown() override {
    Menue_Screen.optionen[9] = option_0;
    Kalender_Beobachter_Setzen(nullptr);
    Kalender_Exit();
  }
  static int takt(const std::string& name) {
    for (int i = 0; i < Kalender_Routinen_Anzahl; ++i)
      if (name == Kalender_Routinen[i].name) return static_cast<int>(Kalender_Routinen[i].takt);
    return -1;  // an autosave
  }
  static std::vector<int32_t> tage_mit(const std::string& name) {
    std::vector<int32_t> t;
    for (const Eintrag& e : spur)
      if (e.name == name) t.push_back(e.tag);
    return t;
  }
  uint8_t option_0 = 0;
};

TEST_F(KalenderTagWeiter, AYearOfDaysWeeksMonthsAndTheNewSeason) {
  Kalender_Spieltag_Setzen(300, 3, -1);
  for (int32_t tag = 1; tag <= 366; ++tag) EXPECT_EQ(Kalender_Tag_Weiter(), tag == 365) << tag;
  EXPECT_EQ(Kalender_Get_Tag(), 366);

  // Days of weekly and monthly blocks, and the days before them.
  std::vector<int32_t> wochen, vor_wochen, monate, vor_monaten;
  for (int32_t tag = 1; tag <= 366; ++tag) {
    if (tag % 7 == 0) wochen.push_back(tag), vor_wochen.push_back(tag - 1);
    if (Kalender_Get_Datum(tag, false)->Tag == 1) monate.push_back(tag), vor_monaten.push_back(tag - 1);
  }
  // Every daily row ran every day, the weekly ones on every seventh day (a
  // Thursday), the monthly ones on the first of each month.
  EXPECT_EQ(tage_mit("Spieler_Jeden_Tag").size(), 366u);
  EXPECT_EQ(tage_mit("Trainingslager_Sonderangebot"), wochen);
  for (int32_t tag : wochen) EXPECT_EQ(Kalender_Get_Datum(tag, false)->Wochentag, DONNERSTAG);
  EXPECT_EQ(tage_mit("Highscore_Jeden_Monat"), monate);
  EXPECT_EQ(tage_mit("Werbung_Angebote_Erzeugen"), std::vector<int32_t>{366});
  // The autosaves come on the day before, ahead of that step's routines.
  EXPECT_EQ(tage_mit("autosave_woche.wqs"), vor_wochen);
  EXPECT_EQ(tage_mit("autosave_monat.wqs"), vor_monaten);

  // 1 July: the day's blocks in order, the monthly block before the yearly one.
  std::vector<int> bloecke;
  for (const Eintrag& e : spur)
    if (e.tag == 366 || (e.tag == 365 && takt(e.name) == -1)) bloecke.push_back(takt(e.name));
  EXPECT_TRUE(std::is_sorted(bloecke.begin(), bloecke.end()));
  EXPECT_EQ(bloecke.front(), -1);  // the monthly autosave of 30 June
  EXPECT_NE(std::find(bloecke.begin(), bloecke.end(), static_cast<int>(Kalender_Takt::Monatlich)), bloecke.end());
  EXPECT_EQ(bloecke.back(), static_cast<int>(Kalender_Takt::Jaehrlich));

  // The yearly block started the new season and emptied the match-day table.
  EXPECT_EQ(Kalender_Get_Saisonstart(), 366);
  EXPECT_EQ(Kalender_Get_Saison(), 1);
  EXPECT_FALSE(Kalender_Slot_Spielt(300, 3));
  const std::vector<Eintrag> jahr(spur.end() - 8, spur.end());
  // The players' season entry still reads the season that ended.
  EXPECT_EQ(jahr[2].name, "Spieler_Statistik_Jedes_Jahr");
  EXPECT_EQ(jahr[3].name, "Kalender_Jedes_Jahr");
  EXPECT_TRUE(jahr[3].vorhanden);
  EXPECT_EQ(jahr[0].name, "Werbung_Angebote_Erzeugen");
  EXPECT_TRUE(jahr[0].vorhanden);
  EXPECT_EQ(jahr[1].name, "Trainingslager_Jedes_Jahr");
  EXPECT_TRUE(jahr[1].vorhanden);
  // The next-match-day panel keeps its place first in the morning, whether or
  // not a screen has handed its drawing in.
  const auto morgen = std::find_if(spur.begin(), spur.end(),
                                   [](const Eintrag& e) { return e.name == "Kalender_Naechster_Spieltag_Anzeigen"; });
  ASSERT_NE(morgen, spur.end());
  EXPECT_TRUE(morgen->vorhanden);
}

TEST_F(KalenderTagWeiter, AutosavesByDayAndOption) {
  struct Fall {
    int32_t heute;
    int optionen;
    std::vector<std::string> namen;
  } faelle[] = {
      {6, 3, {"autosave_woche.wqs"}},
      {6, 2, {}},
      {30, 3, {"autosave_monat.wqs"}},
      {30, 1, {}},
      {31, 3, {}},
      // 31 May 2000: the last day of a month before a Thursday.
      {335, 3, {"autosave_woche.wqs", "autosave_monat.wqs"}},
  };
  for (const Fall& f : faelle) {
    const char* namen[2];
    const int n = Kalender_Autosaves(f.heute, f.optionen, namen);
    EXPECT_EQ(std::vector<std::string>(namen, namen + n), f.namen) << f.heute;
  }
  // Without a calendar there is no day step.
  Kalender_Exit();
  EXPECT_FALSE(Kalender_Tag_Weiter());
  EXPECT_TRUE(spur.empty());
}

// A qualification target left marked (-3) while one module runs its day is
// gone before the next module runs.
Wettbewerb_Daten* quali_record = nullptr;
std::vector<std::string> quali_gesehen;                         // the rows that found the mark
std::vector<std::string> quali_setzer = {"Spieler_Jeden_Tag"};  // the routines that leave it

void quali_beobachten(int32_t, const char* eintrag, bool) {
  if (!quali_record) return;
  if (quali_record->Quali_Fuer[1][2] == -3) quali_gesehen.emplace_back(eintrag);
  if (std::find(quali_setzer.begin(), quali_setzer.end(), eintrag) != quali_setzer.end())
    quali_record->Quali_Fuer[1][2] = -3;
}

TEST_F(KalenderTagWeiter, AQualificationMarkIsRepairedAroundEveryModuleOfTheDay) {
  ASSERT_TRUE(Wettbewerb_Init());
  quali_record = Wettbewerb_Record(0);
  Wettbewerb_Standard_Record(*quali_record);
  std::snprintf(quali_record->Name, sizeof quali_record->Name, "Liga");
  quali_record->Quali_Fuer[1][2] = 7;
  quali_gesehen.clear();
  Kalender_Beobachter_Setzen(&quali_beobachten);
  Kalender_Tag_Weiter();
  EXPECT_EQ(quali_gesehen, std::vector<std::string>{});
  EXPECT_EQ(quali_record->Quali_Fuer[1][2], -1);
  // A real target stays.
  quali_record->Quali_Fuer[1][2] = 7;
  Kalender_Beobachter_Setzen(nullptr);
  Kalender_Tag_Weiter();
  EXPECT_EQ(quali_record->Quali_Fuer[1][2], 7);
  quali_record = nullptr;
  Wettbewerb_Exit();
}

// The monthly and yearly routines are checked one by one too: a mark one of
// them leaves is gone before the next of its block runs.
TEST_F(KalenderTagWeiter, AQualificationMarkIsRepairedAfterEveryMonthlyAndYearlyRoutine) {
  ASSERT_TRUE(Wettbewerb_Init());
  quali_record = Wettbewerb_Record(0);
  Wettbewerb_Standard_Record(*quali_record);
  std::snprintf(quali_record->Name, sizeof quali_record->Name, "Liga");
  quali_setzer = {"Spieler_Jeden_Monat", "Werbung_Angebote_Erzeugen"};
  quali_gesehen.clear();
  Kalender_Beobachter_Setzen(&quali_beobachten);
  for (int32_t tag = 1; tag <= 366; ++tag) Kalender_Tag_Weiter();
  EXPECT_EQ(quali_gesehen, std::vector<std::string>{});
  EXPECT_EQ(quali_record->Quali_Fuer[1][2], -1);
  quali_setzer = {"Spieler_Jeden_Tag"};
  quali_record = nullptr;
  Kalender_Beobachter_Setzen(nullptr);
  Wettbewerb_Exit();
}

// The calendar's end reports its picture cache.
TEST_F(KalenderTagWeiter, ItsEndLogsThePictureCache) {
  host::log_clear_captured();
  Kalender_Exit();
  EXPECT_NE(host::log_captured().find("CACHE:0 X:0 y:0"), std::string::npos);
}

// A program that drives the calendar without start-up's hooks (a tool, a
// test of the calendar alone) still has days: the date moves on, the seasons
// turn, and nothing above the records is called.
TEST_F(KalenderTagWeiter, WithoutStartUpsHooksTheDaysPassAndNoRoutineRuns) {
  Haken_Fuer ohne_start(Kalender_Haken, Kalender_Anbindung{});
  const int32_t heute[1] = {5};
  Zeit_Heutige_Wettbewerbe_Setzen(heute, 1);
  std::vector<bool> saisonende;
  for (int32_t tag = 1; tag <= 366; ++tag) saisonende.push_back(Kalender_Tag_Weiter());
  Kalender_Jedes_Jahr();
  Kalender_Get_Spieltag(KALENDER_HEUTE, false, nullptr);
  const int32_t tag = Kalender_Get_Tag();
  const int spieler_tage = static_cast<int>(tage_mit("Spieler_Jeden_Tag").size());
  const int liste = Zeit_Heutige_Wettbewerbe(nullptr);
  Kalender_Init(nullptr);  // the game loop's state stays as it was
  const int nach_init = Zeit_Heutige_Wettbewerbe(nullptr);

  EXPECT_EQ(tag, 366);
  EXPECT_TRUE(saisonende[364]);
  EXPECT_EQ(std::count(saisonende.begin(), saisonende.end(), true), 1);
  EXPECT_EQ(spieler_tage, 0);
  EXPECT_EQ(liste, 1);
  EXPECT_EQ(nach_init, 1);
  Zeit_Neues_Spiel();
}

}  // namespace

namespace {

// The friends' greetings: on their days, one time in nine, to every manager.
class FreundesGruesse : public ::testing::Test {
 protected:
  void SetUp() override {
    Zufall_Set_Seed(4711);
    ASSERT_TRUE(Team_Tabelle_Anlegen(3));
    const std::string ordner = testhilfe::temp_ordner("gruesse");
    std::snprintf(App_Pfade.anwendung, sizeof App_Pfade.anwendung, "%s", ordner.c_str());
    Kalender_Init(nullptr);
    News_Datei_Oeffnen();
    Manager_Neuer_Mitspieler(0, "Erste");
    Manager_Neuer_Mitspieler(1, "Zweite");
  }
  void TearDown() override {
    for (int t : {0, 1}) Manager_Loeschen(t);
    News_Datei_Schliessen();
    Kalender_Exit();
    App_Pfade.anwendung[0] = 0;
    Team_Freigeben(1);
  }
  static int items(int team) {
    int n = 0;
    for (int i = News_Erste(team, NEWS_ALLE); i != -1; i = News_Naechste()) ++n;
    return n;
  }
  // The first day from `ab` on that is the given day of the month.
  static int32_t tag_von(int32_t ab, int32_t tag, int32_t monat) {
    while (Kalender_Get_Datum(ab, false)->Tag != tag || Kalender_Get_Datum(ab, false)->Monat != monat) ++ab;
    return ab;
  }
};

TEST_F(FreundesGruesse, ComeOnTheirDaysOnlyOneTimeInNineToEveryManager) {
  // clang-format off
  struct Fall {
    int32_t ab, tag, monat;
    bool gruss;
  } faelle[] = {
      {0, 12, 11, true},  {0, 13, 11, false},
      {0, 19, 4, false},  {731, 19, 4, true},  // from the third season on
      {0, 20, 7, false},  {601, 20, 7, true},
  };
  // clang-format on
  constexpr int kMal = 90;
  for (const Fall& f : faelle) {
    const int32_t tag = tag_von(f.ab, f.tag, f.monat);
    SCOPED_TRACE(tag);
    const int vorher = items(0);
    for (int i = 0; i < kMal; ++i) {
      Kalender_Datum gestern;
      gestern.Tagnummer = tag - 1;
      Kalender_Init(&gestern);
      Kalender_Tag_Weiter();
    }
    const int gruesse = items(0) - vorher;
    if (f.gruss) {
      EXPECT_GT(gruesse, 0);
      EXPECT_LT(gruesse, kMal / 3);
    } else {
      EXPECT_EQ(gruesse, 0);
    }
  }
  EXPECT_EQ(items(1), items(0));
  EXPECT_EQ(items(2), 0);  // a club without a manager
}

}  // namespace
