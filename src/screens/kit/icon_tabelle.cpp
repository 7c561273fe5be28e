/*
 * Turns rows of icon data into the menu toolkit's icons. Each repeat of a row is worked out as a
 * shifted copy and built singly, and the finished list gets its end icon last.
 */
#include "screens/kit/icon_tabelle.h"

Menue_Icon Icon_Aus_Zeile(const Icon_Zeile& z) {
  Menue_Icon i = Menue_Icon_Tabelleneintrag(z.nummer, z.bild, z.x, z.y, z.w, z.h, z.ebene);
  i.fuellung = z.fuellung;
  i.status = z.status;
  // Or-ed in, so that the flags set by the table entry survive.
  i.flags |= z.flags;
  i.klick = z.klick;
  i.refresh_prozedur = z.refresh;
  i.hilfe = z.hilfe;
  i.kontext = z.kontext;
  i.info = z.info;
  i.text = z.text;
  i.hilfe_nr = z.hilfe_nr;
  i.drop_gruppe = z.drop_gruppe;
  i.glow_gruppe = z.glow_gruppe;
  i.default_icon = z.default_icon;
  i.daten = z.daten;
  i.move = z.move;
  return i;
}

void Icon_Zeilen_Anhaengen(std::vector<Menue_Icon>& v, std::initializer_list<Icon_Zeile> zeilen) {
  for (const Icon_Zeile& z : zeilen) {
    for (int n = 0; n < z.anzahl; ++n) {
      Icon_Zeile r = z;
      r.nummer = z.nummer + n;
      // Counted from the unshifted row: nummer 2010, anzahl 3 and dy 20 give 2010 to 2012 at y, y
      // + 20 and y + 40.
      r.x = z.x + n * z.dx;
      r.y = z.y + n * z.dy;
      v.push_back(Icon_Aus_Zeile(r));
    }
  }
}

std::vector<Menue_Icon> Icon_Tabelle(std::initializer_list<Icon_Zeile> zeilen) {
  std::vector<Menue_Icon> v;
  Icon_Zeilen_Anhaengen(v, zeilen);
  v.push_back(Menue_Icon{});
  return v;
}
