// The list container: doubly linked chains of keyed elements, each a private
// copy of the data handed in. Every head is registered in one table of heads
// before use; every operation that changes a list looks its head up there.
// Lists travel in save games and memory blocks in one little-endian format:
// per element the marker 0xFFFFFFFF, the six 32-bit header fields and the data;
// then the end word 0xF0F0F0F0.
#pragma once

#include <cstdint>

struct Disk_Datei;

// An element: header directly followed by the data. A head has the same fields:
// vorher null, naechstes = first element, daten null, groesse 0; its `benutzer`
// holds the list's key index (see Liste_Suche_Element), 0 for none.
struct alignas(16) Liste_Element {
  Liste_Element* vorher;     // previous element, or the head for the first one
  Liste_Element* naechstes;  // next element, null for the last
  void* daten;               // the bytes directly behind the header
  uint32_t schluessel;       // the caller's key; need not be unique
  uint32_t groesse;          // data length + 24 (the header's size on file); 0 marks a damaged element
  uint32_t benutzer;         // carries nothing
};
using Liste = Liste_Element;

// Every team owns a list, and a team file may name up to 32,000 teams: a
// table of only a thousand heads would end the program on loading a large
// league system, so it holds as many heads as there can be teams and more.
constexpr int LISTE_KOEPFE = 40000;
constexpr uint32_t LISTE_KOPF_GROESSE = 24;  // the header's size in the list format
constexpr uint32_t LISTE_MARKE_ELEMENT = 0xFFFFFFFFu;
constexpr uint32_t LISTE_MARKE_ENDE = 0xF0F0F0F0u;
constexpr uint32_t LISTE_ALLE_SCHLUESSEL = 0xFFFFFFFFu;
// The largest element size a stored list may declare; the game's biggest records
// are a few kilobytes, so anything above this is a damaged file.
constexpr uint32_t LISTE_ELEMENT_MAX = 16u * 1024u * 1024u;

void Liste_Neu(Liste* kopf);
void Liste_Registrieren(Liste* kopf);
int Liste_Index(const Liste* kopf);

// Inserts a copy of `daten` (zeros when null) directly after `nach` (null or the
// head = first). Returns the element, or null when the head is not registered,
// `nach` is not in the list or memory is short. The cursor stays.
Liste_Element* Liste_Neues_Element(Liste* kopf, Liste_Element* nach, const void* daten, uint32_t groesse,
                                   uint32_t schluessel);
// Returns the node before the deleted element (the head for the first one).
Liste_Element* Liste_Element_Loeschen(Liste* kopf, Liste_Element* element);
bool Liste_Alle_Loeschen(Liste* kopf);
bool Liste_Kopf_Verschieben(Liste* neu, Liste* alt);
bool Liste_Anhaengen(Liste* ziel, Liste_Element* nach, Liste* quelle);
// Copies every element (data, size, key) of `quelle` behind the last one of `ziel`, in order.
bool Liste_Kopieren(Liste* quelle, Liste* ziel);

int Liste_Anzahl(const Liste_Element* knoten);
Liste_Element* Liste_Letztes_Element(Liste_Element* knoten);
// The first element behind `knoten` (null: the cursor) with the key. A list
// grown long gets a key index, kept up by every change made through these
// functions, so that a search from its head costs no walk; the result is always
// the element the walk would find, and a search changes nothing.
Liste_Element* Liste_Suche_Element(Liste_Element* knoten, uint32_t schluessel);
Liste_Element* Liste_Suche_String(Liste_Element* knoten, const char* text);

Liste_Element* Liste_Erstes_Element(Liste* kopf);
Liste_Element* Liste_Next_Element(Liste* kopf, Liste_Element* element);
Liste_Element* Liste_Cursor_Weiter();
void Liste_Cursor_Setzen(Liste_Element* element);
bool Liste_Cursor_Auf_Element(Liste* kopf, Liste_Element* element);
Liste_Element* Liste_Get_Element(Liste* kopf, Liste_Element* element);

// Builds a new block (free it with Speicher_Befreien) in the list format from the
// elements whose key equals the filter (LISTE_ALLE_SCHLUESSEL = all); returns its length.
uint32_t Liste_In_Speicher(uint8_t** block, Liste* kopf, uint32_t filter);
// Replaces the list by the elements of a block of `laenge` bytes in the list format.
bool Liste_Aus_Speicher(const uint8_t* block, uint32_t laenge, Liste* kopf);
bool Liste_Speichern(Disk_Datei* datei, Liste* kopf);
bool Liste_Laden(Disk_Datei* datei, Liste* kopf);
