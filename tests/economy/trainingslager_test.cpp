/*
 * Drives the calendar of a club's appointments through training camps, parties, psychologist
 * visits and friendlies, with everything held in shared game state. A test enters an appointment,
 * may answer it directly or let the arbiter's daily run do so, then steps the date and runs the
 * club's daily routine. Results are read back from the account, the morale, the players' values,
 * the news and the captured log. The log has to be cleared before a check whose message is to be
 * proved, and the date has to be set before any call that compares against today.
 */
#include "economy/trainingslager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "host/cp1252.h"
#include "karriere_welt.h"
#include "records/team.h"
#include "records/wettbewerb_abfragen.h"

namespace {

using welt::kGegner;
using welt::kVerein;

class TrainingslagerTest : public welt::KarriereWelt {
 protected:
  // The first day from `ab` on that opens a run of at least `tage` open days of the camp.
  static int32_t offener_lauf(int lager, int32_t ab, int tage) {
    // Every start day is tried afresh, so a closed day inside a run moves the start past it: with
    // four days wanted and only the third closed, the answer is the fourth day. The start must lie
    // before day 300; callers assert on the -1 that means no run was found.
    for (int32_t tag = ab; tag < 300; ++tag) {
      int n = 0;
      while (n < tage && Tr_lag_L(lager, tag + n)) ++n;
      if (n == tage) return tag;
    }
    return -1;
  }

  static int32_t kontostand() { return Bank_Kontostand(kVerein, false, -1); }

  // One day of the club's routine on that day.
  static bool tag(int32_t heute) {
    // The routine takes only the club, so the date must be set first. It returns true on a day
    // with an appointment, even one called off for lack of money, and false on a day without one.
    testhilfe::heute_setzen(heute);
    return Trainingslager_Termine_Abschliessen(kVerein);
  }

  static void alle_spieler(int code, int32_t wert) {
    for (int i = 0; i < kKader; ++i) Spieler_Wert(code, i, wert, WERT_SCHREIBEN);
  }
};

TEST_F(TrainingslagerTest, TheDayFactorFallsToNothingFromTheFifteenthDay) {
  // The index is the zero-based day of the stay: index 13 still gives 20, and index 14, the
  // fifteenth day, is the first with 0.
  const int32_t erwartet[] = {120, 110, 100, 90, 80, 80, 70, 70, 60, 60, 50, 40, 30, 20, 0, 0, 0};
  for (int d = 0; d < 17; ++d) EXPECT_EQ(Trainingslager_Tagesfaktor(d), erwartet[d]) << d;
}

TEST_F(TrainingslagerTest, ALongStayIsChargedForEveryDayButWorksOnlyForFourteen) {
  constexpr int kTage = 20;
  const int lager = 6;  // the best camp: every rating 5
  const int32_t erster = offener_lauf(lager, kHeute + 5, kTage);
  ASSERT_GE(erster, 0);
  ASSERT_EQ(Termin_Eintragen(TERMIN_TRAININGSLAGER, kVerein, lager, erster, kTage), 0);
  Termin_Antwort(kVerein, 0, true);
  for (int p = 0; p < 5; ++p) Termin_Programm_Setzen(kVerein, 0, p, p);

  // Read after the booking is accepted, so the whole price must come out of the daily runs below.
  const int32_t vorher = kontostand();
  const int32_t spieler = Team_Wert(TEAM_SPIELERANZAHL, kVerein, 0, WERT_LESEN);
  const Trainingslager_Angebot* l = Trainingslager_Lesen(lager);
  ASSERT_NE(l, nullptr);
  // The daily price for the squad passes through the mix before it is multiplied by the 20 days,
  // so any rounding happens per day. Travel is added once, not per day, and scales with the league
  // level: level 50 pays half.
  const int64_t kosten = static_cast<int64_t>(Wettbewerb_Mischwert(kVerein, l->preis * spieler, 50)) * kTage +
                         static_cast<int64_t>(l->anreise) * Wettbewerb_Liga_Stufe(kVerein) / 100;
  for (int d = 0; d < kTage; ++d) {
    // The squad is tired and out of form, so that any effect would show.
    alle_spieler(SP_ERSCHOEPFUNG, 60);
    alle_spieler(SP_FORM, 30);
    Team_Wert(TEAM_MORAL, kVerein, 30, WERT_SCHREIBEN);
    // Taken anew each day after the resets, so one day's gain is not mistaken for the next day's.
    int32_t werte[SP_ATTRIBUT_BLOCK];
    Spieler_Attribut(1, werte, WERT_LESEN);
    ASSERT_TRUE(tag(erster + d)) << d;
    int32_t nachher[SP_ATTRIBUT_BLOCK];
    Spieler_Attribut(1, nachher, WERT_LESEN);
    // Any one of the three values leaving its preset counts as an effect. The attributes are
    // compared separately, as they have no preset.
    const bool wirkung = Team_Wert(TEAM_MORAL, kVerein, 0, WERT_LESEN) != 30 || Termin_Team_Wert(kVerein, 2) != 30 ||
                         Spieler_Wert(SP_ERSCHOEPFUNG, 1, 0, WERT_LESEN) != 60;
    // Days 1 to 13 are run and charged but not checked for an effect.
    if (d >= 14) {
      EXPECT_FALSE(wirkung) << "day " << d;
      EXPECT_TRUE(std::equal(werte, werte + SP_ATTRIBUT_BLOCK, nachher)) << "day " << d;
    } else if (d == 0) {
      EXPECT_TRUE(wirkung);
    }
  }
  EXPECT_EQ(vorher - kontostand(), kosten);
  EXPECT_TRUE(news_mit(kVerein, "steigerte Ihre Teamstärke"_w));
  // The stay is over: the next day is free again.
  EXPECT_FALSE(tag(erster + kTage));
}

TEST_F(TrainingslagerTest, ADateTooEarlyIsRefusedWithItsReason) {
  struct Fall {
    int32_t tag;
    bool kurzfristig;
    int tage;
    const char* text;
  };
  // The same day, four days ahead, is refused or accepted depending on the short-notice flag
  // alone; five days ahead passes even with it. The third text stops before the date that the
  // message goes on to name.
  const Fall faelle[] = {
      {kHeute, false, 0, "Leider sind Zeitreisen noch nicht möglich. Dieser Tag ist schon vorbei."},
      {kHeute - 3, false, 0, "Leider sind Zeitreisen noch nicht möglich."},
      {kHeute + 4, true, 0, "Dieser Termin ist zu kurzfristig. Suchen Sie sich bitte ein Datum nach dem"},
      {kHeute + 4, false, 1, nullptr},
      {kHeute + 5, true, 1, nullptr},
  };
  for (const Fall& f : faelle) {
    // Without this the second case would pass on the first one's message, which contains its text.
    host::log_clear_captured();
    const int n = Termin_Pruefen(kVerein, 0, f.tag, TERMIN_VEREINSFEST, true, f.kurzfristig);
    EXPECT_EQ(n > 0 ? 1 : 0, f.tage) << f.tag;
    if (f.text) {
      EXPECT_TRUE(geloggt(veltra::utf8_to_cp1252(f.text))) << f.text;
    }
  }
}

TEST_F(TrainingslagerTest, TheBoardGrantsThirtyAppointmentsASeasonAndNoMore) {
  // Each entry gets a day of its own, as a taken day would be refused for another reason. The
  // entry's index is returned, and the free count falls to 0 with the last one.
  for (int i = 0; i < TERMIN_ANZAHL; ++i) {
    ASSERT_EQ(Termin_Eintragen(TERMIN_VEREINSFEST, kVerein, 0, kHeute + 10 + i, 1), i);
    EXPECT_EQ(Termin_Freie_Eintraege(kVerein), TERMIN_ANZAHL - 1 - i);
  }
  host::log_clear_captured();
  EXPECT_EQ(Termin_Pruefen(kVerein, 0, kHeute + 60, TERMIN_PSYCHOLOGE, true, false), 0);
  EXPECT_TRUE(geloggt("Der Vereinsvorstand genehmigt leider keine weiteren Termine in dieser Saison."));
  // Entering refuses a full calendar by itself, without relying on the check before it.
  EXPECT_EQ(Termin_Eintragen(TERMIN_PSYCHOLOGE, kVerein, 0, kHeute + 60, 1), -1);
  // A day already taken is refused too, with its own reason.
  Termin_Freigeben(kVerein, 29);
  host::log_clear_captured();
  // Freeing entry 29 opened only its own day, 39 days ahead. Day 10 still belongs to entry 0, and
  // with a free entry the full-calendar message no longer comes first.
  EXPECT_EQ(Termin_Pruefen(kVerein, 0, kHeute + 10, TERMIN_PSYCHOLOGE, true, false), 0);
  EXPECT_TRUE(geloggt("An diesem Tag haben Sie bereits Termine."));
}

TEST_F(TrainingslagerTest, AnAcceptedCampClosesItsDaysAndARefusedOneIsFreed) {
  const int lager = 3;
  const int32_t erster = offener_lauf(lager, kHeute + 5, 4);
  ASSERT_GE(erster, 0);
  ASSERT_EQ(Termin_Pruefen(kVerein, lager, erster, TERMIN_TRAININGSLAGER, false, true) >= 4, true);
  ASSERT_EQ(Termin_Eintragen(TERMIN_TRAININGSLAGER, kVerein, lager, erster, 4), 0);
  // The arbiter answers the only request for the camp with yes.
  Richter_Jeden_Tag();
  EXPECT_TRUE(news_mit(kVerein, "Ihre Buchung des Trainingslagers 'Trainingscenter Gernegut' wurde bestätigt."_w));
  for (int d = 0; d < 4; ++d) EXPECT_FALSE(Tr_lag_L(lager, erster + d)) << d;
  int art = 0;
  // The last day of the stay finds the camp as well, not just the day it was entered for.
  EXPECT_EQ(Trainingslager_Buchung_Suchen(kVerein, erster + 3, &art), lager);
  EXPECT_EQ(art, TERMIN_TRAININGSLAGER);
  // Another booking that the camp cannot take is freed with its news.
  const int32_t zweiter = offener_lauf(lager, erster + 10, 2);
  ASSERT_GE(zweiter, 0);
  // Index 1, because the accepted camp still holds entry 0.
  ASSERT_EQ(Termin_Eintragen(TERMIN_TRAININGSLAGER, kVerein, lager, zweiter, 2), 1);
  Termin_Antwort(kVerein, 1, false);
  EXPECT_TRUE(news_mit(kVerein, "wurde leider wegen Überbelegung storniert."_w));
  EXPECT_EQ(Trainingslager_Buchung_Suchen(kVerein, zweiter, nullptr), -1);
  EXPECT_TRUE(Tr_lag_L(lager, zweiter));
}

TEST_F(TrainingslagerTest, PartyAndPsychologistKeepTheirValuesWithinNinetyNine) {
  for (int runde = 0; runde < 6; ++runde) {
    Zufall_Set_Seed(100 + runde);
    // Each round takes its own pair of days: 10 and 11 ahead, then 12 and 13, up to 20 and 21.
    const int32_t fest = kHeute + 10 + 2 * runde;
    ASSERT_GE(Termin_Eintragen(TERMIN_VEREINSFEST, kVerein, 0, fest, 1), 0);
    ASSERT_GE(Termin_Eintragen(TERMIN_PSYCHOLOGE, kVerein, 0, fest + 1, 1), 0);
    // A tendency just below the party's threshold can rise far past 99, or fall below 0.
    alle_spieler(SP_FORMTENDENZ, runde % 2 ? 59 : 3);
    alle_spieler(SP_FORM, 98);
    const int32_t konto = kontostand();
    ASSERT_TRUE(tag(fest));
    EXPECT_EQ(konto - kontostand(),
              Wettbewerb_Mischwert(kVerein, Team_Wert(TEAM_SPIELERANZAHL, kVerein, 0, WERT_LESEN) * 15000, 50));
    for (int i = 0; i < kKader; ++i) {
      EXPECT_LE(Spieler_Wert(SP_FORM, i, 0, WERT_LESEN), 99);
      const int32_t tendenz = Spieler_Wert(SP_FORMTENDENZ, i, 0, WERT_LESEN);
      EXPECT_TRUE(tendenz >= 0 && tendenz <= 99) << tendenz;
    }
    // Morale below 95 gains 30 to 50 at once: from 94 only the bound holds it.
    Team_Wert(TEAM_MORAL, kVerein, 94, WERT_SCHREIBEN);
    // Morale is set only after the party has run, so nothing but the psychologist's visit acts on
    // it: 94 plus at least 30 would be 124 without the bound.
    ASSERT_TRUE(tag(fest + 1));
    EXPECT_EQ(Team_Wert(TEAM_MORAL, kVerein, 0, WERT_LESEN), 99);
  }
  EXPECT_TRUE(news_mit(kVerein, "Die Moral Ihres Teams STIEG"));
  EXPECT_TRUE(news_mit(kVerein, "Ihre Spieler amüsierten sich prächtig auf dem Vereinsfest."_w));
}

TEST_F(TrainingslagerTest, AnAppointmentWithoutMoneyIsCalledOff) {
  ASSERT_EQ(Termin_Eintragen(TERMIN_PSYCHOLOGE, kVerein, 0, kHeute + 8, 1), 0);
  // All the money and the credit line go.
  Bank_Dispo_Setzen(kVerein, 0.0f, -1);
  // With the credit line at zero, paying out the exact balance leaves nothing for any fee.
  ASSERT_TRUE(Bank_Buchen(kVerein, -1, static_cast<Betrag>(kontostand()), BUCHUNG_STRAFEN, 1, -1));
  const int32_t moral = Team_Wert(TEAM_MORAL, kVerein, 0, WERT_LESEN);
  ASSERT_TRUE(tag(kHeute + 8));
  EXPECT_TRUE(news_mit(kVerein, "Der Termin im Psychostudio mußte mangels Kleingeld abgesagt werden."_w));
  EXPECT_EQ(Team_Wert(TEAM_MORAL, kVerein, 0, WERT_LESEN), moral);
  EXPECT_EQ(Termin_Freie_Eintraege(kVerein), TERMIN_ANZAHL);
}

TEST_F(TrainingslagerTest, AFriendlyAnsweredOnItsDayCountsAsNotAnsweredInTime) {
  ASSERT_EQ(Termin_Eintragen(TERMIN_FREUNDSCHAFT, kVerein, kGegner, kHeute + 6, 1), 0);
  // The answer is judged against today's date, so even a yes comes too late here, and the entry is
  // freed.
  testhilfe::heute_setzen(kHeute + 6);
  Termin_Antwort(kVerein, 0, true);
  EXPECT_TRUE(news_mit(kVerein, "wurde leider nicht rechtzeitig beantwortet."));
  EXPECT_EQ(Termin_Freie_Eintraege(kVerein), TERMIN_ANZAHL);
}

TEST_F(TrainingslagerTest, TheCampsTravelInTheSaveGameAndADamagedBlockIsRefused) {
  // One day is closed and the next opened explicitly, so the check after loading does not depend
  // on what the season's setup chose.
  Trainingslager_Tag_Setzen(2, kHeute + 30, false);
  Trainingslager_Tag_Setzen(2, kHeute + 31, true);
  const std::string pfad = ordner_ + "/lager.sec";
  ASSERT_TRUE(testhilfe::sektion_speichern(pfad, &Trainingslager_Speichern));
  // A copy, since the setup and the load that follow may change the record behind the pointer.
  const Trainingslager_Angebot vorher = *Trainingslager_Lesen(2);
  Trainingslager_Saison_Init();
  ASSERT_TRUE(testhilfe::sektion_laden(pfad, &Trainingslager_Laden));
  const Trainingslager_Angebot* nachher = Trainingslager_Lesen(2);
  ASSERT_NE(nachher, nullptr);
  EXPECT_EQ(std::memcmp(vorher.offen, nachher->offen, sizeof vorher.offen), 0);
  EXPECT_STREQ(nachher->name, "Sportschule Alm-Kick");
  EXPECT_STREQ(nachher->ort, "Dunkelwald");
  EXPECT_EQ(nachher->basispreis, 3150);
  EXPECT_EQ(nachher->anreise, 162500);
  EXPECT_FALSE(Tr_lag_L(2, kHeute + 30));
  EXPECT_TRUE(Tr_lag_L(2, kHeute + 31));

  // A rating beyond five stars: refused, the camps stay.
  {
    // Opened for update, so that one byte in the third camp's record changes and the rest of the
    // file stays intact.
    std::FILE* f = std::fopen(pfad.c_str(), "r+b");
    ASSERT_NE(f, nullptr);
    std::fseek(f, 2 * TRAININGSLAGER_SATZ + 144, SEEK_SET);
    std::fputc(9, f);
    std::fclose(f);
  }
  Trainingslager_Tag_Setzen(2, kHeute + 30, true);
  // The file has this day closed while memory now has it open, so a refused load that still copied
  // anything for this day would show.
  EXPECT_FALSE(testhilfe::sektion_laden(pfad, &Trainingslager_Laden));
  EXPECT_TRUE(Tr_lag_L(2, kHeute + 30));
}

}  // namespace
