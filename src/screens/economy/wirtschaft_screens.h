// The money screens behind the frame's "Finanzen" tab: a column of three page
// buttons on the right edge (finance overview, bank, mail) and the bank and
// finance pages. The bank page takes loans and deposits, trades shares on
// the three exchanges and shows the club's assets, loans, deposits, shares
// and the bank's conditions; the finance page shows a week's or the
// season's income and expenses by group with a chart of the weeks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Bank_Anlage;

struct Disk_Datei;
struct Menue_Icon;

constexpr int WIRTSCHAFT_ICON_FINANZEN = 2001;  // the page buttons 2001..2003
constexpr int WIRTSCHAFT_ICON_BANK = 2002;
constexpr int WIRTSCHAFT_ICON_POST = 2003;
constexpr int WIRTSCHAFT_TAB = 705;           // the frame's tab whose group the page buttons are
constexpr int WIRTSCHAFT_ICON_RAHMEN = 2004;  // present while the frame is shown

// Bank page.
constexpr int BANK_ICON_BOERSE = 2010;          // the exchange buttons 2010..2012
constexpr int BANK_ICON_ANLAGEN_BALKEN = 2013;  // scroll bar of the loans and deposits
constexpr int BANK_ICON_ANLAGEN_KNAUF = 2014;   // its knob (its position kept in the manager's icon block)
constexpr int BANK_ICON_ANLEGEN = 2015;
constexpr int BANK_ICON_BETRAG = 2016;
constexpr int BANK_ICON_LAUFZEIT = 2017;
constexpr int BANK_ICON_KREDIT = 2018;  // its state: the wished rate for a loan from a manager
constexpr int BANK_ICON_ANZAHL = 2019;
constexpr int BANK_ICON_KAUFEN = 2020;
constexpr int BANK_ICON_VERKAUFEN = 2021;
constexpr int BANK_ICON_DEPOT_KNAUF = 2022;   // knob of the portfolio's scroll bar
constexpr int BANK_ICON_DEPOT_BALKEN = 2024;  // and the bar
constexpr int BANK_ICON_GEBER = 2023;
constexpr int BANK_ICON_AKTIE = 2026;  // the share slot buttons 2026..2037 (slots 1..12)
constexpr int BANK_ICON_VERMOEGEN = 2040;
constexpr int BANK_ICON_ANLAGEN = 2041;
constexpr int BANK_ICON_DEPOT = 2042;
constexpr int BANK_ICON_KURSE = 2043;
constexpr int BANK_ICON_KONDITIONEN = 2044;

// Finance page.
constexpr int FINANZEN_ICON_SAISON = 2127;    // toggle: the whole season
constexpr int FINANZEN_ICON_WOCHE = 2128;     // toggle: one week
constexpr int FINANZEN_ICON_DIAGRAMM = 2129;  // its state: the chosen week, -1 none
constexpr int FINANZEN_ICON_TABELLE = 2130;
constexpr int FINANZEN_ICON_PROGNOSE = 2131;  // toggle: the weekly forecast in the table
constexpr int FINANZEN_ICON_GRUPPE = 2135;    // the group buttons 2135..2139

// Unless the frame is shown, clears the page area and puts up the page buttons.
void Wirtschaft_Screen_Oeffnen();
// A page button's click: registers the buttons as one group and opens the page.
void Wirtschaft_Seite_Klick(Menue_Icon* icon, uint32_t flags);

bool Bank_Screen_Offen();
bool Finanzen_Screen_Offen();
// The page's lender: -1 the bank, else the club of another manager.
int32_t Bank_Screen_Kreditgeber();
void Bank_Screen_Kreditgeber_Setzen(int32_t team);
// The lender list's page `seite` (from 0) over the other managers' clubs
// `vereine`: the first page starts with the bank (-1); a page holds
// BANK_GEBER_JE_SEITE clubs and, while more follow, ends with the entry of the
// next page n, "Weitere Teams Seite %d", written BANK_GEBER_WEITER - n. Empty
// past the last page.
constexpr int BANK_GEBER_JE_SEITE = 6;
constexpr int32_t BANK_GEBER_WEITER = -100;
std::vector<int32_t> Bank_Screen_Geber_Seite(const std::vector<int32_t>& vereine, int seite);
// The buttons' actions, as a click on them runs them.
void Bank_Screen_Anlegen(int32_t team);
void Bank_Screen_Kredit(int32_t team);
void Bank_Screen_Aktien(int32_t team, bool kaufen);
// A row of the bank's loans and deposits, with its colour codes: the day it
// was opened, the amount paid or taken on the due day, then "Kredit" or
// "Anlage" with the due day and the rate.
std::string Bank_Screen_Anlage_Zeile(const Bank_Anlage& anlage, int32_t team);
// The rows the bank's list monitors hold at once, and the first they show
// for the manager's scroll bars (a portfolio row is a holding of two lines).
int Bank_Screen_Anlagen_Sichtbar();
int Bank_Screen_Anlagen_Erste(int32_t team);
int Bank_Screen_Depot_Sichtbar();
int Bank_Screen_Depot_Erste(int32_t team);
// The week chosen on the finance page (-1 the whole season).
int32_t Finanzen_Screen_Woche();
// The week the finance page's table shows: the one under the mouse while it
// rests on the chart, else the chosen one.
int32_t Finanzen_Screen_Gezeigte_Woche();

// The mailbox's click: the mail page of the manager whose turn it is.
void Wirtschaft_Briefkasten_Klick(Menue_Icon* icon, uint32_t flags);

// Registers the page buttons and pages (after the toolkit started); the mail
// page comes from its own module.
void Wirtschaft_Screens_Init();

// The money screens' save-game section holds nothing: their controls travel
// with the bank and in the managers' icon blocks. Saving first closes a help
// text still open over a page (it would keep a hover text of the old game on
// the screen); loading binds the pages' icon tables again, so that the
// loaded managers' states meet the pages' own procedures.
bool Bank_Screen_Speichern(Disk_Datei* datei);
bool Bank_Screen_Laden(Disk_Datei* datei);
