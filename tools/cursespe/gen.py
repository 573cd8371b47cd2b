#!/usr/bin/env python3
"""Writes "cursespe" into the four language folders of data/tavrino25_26.

Run from the repository root: python3 tools/cursespe/gen.py
Latin-1, CR LF. Line 1: the file line on which the lower block starts. Then rows of three
lines: family (two digits, "00" when the row continues the family above) and its name,
the course, its web address. Upper block: courses after a higher-level title; lower
block: courses after an intermediate-level title.
"""
import os

WEB = "https://www.todofp.es/que-estudiar/familias-profesionales/"

# family number (line of "familias"): short name in cas, val, gal, eus; web folder
FAMILIES = {
    7: (("Edificación y Obra Civil", "Edificació i Obra Civil", "Edificación e Obra Civil",
         "Eraikuntza eta Obra Zibila"), "edificacion-obra-civil"),
    8: (("Electricidad y Electrónica", "Electricitat i Electrònica",
         "Electricidade e Electrónica", "Elektrizitatea eta Elektronika"),
        "electricidad-electronica"),
    10: (("Fabricación Mecánica", "Fabricació Mecànica", "Fabricación Mecánica",
          "Fabrikazio Mekanikoa"), "fabricacion-mecanica"),
    13: (("Imagen y Sonido", "Imatge i So", "Imaxe e Son", "Irudia eta Soinua"), "imagen-sonido"),
    14: (("Industrias Alimentarias", "Indústries Alimentàries", "Industrias Alimentarias",
          "Elikagaien Industriak"), "industrias-alimentarias"),
    16: (("Informática y Comunicaciones", "Informàtica i Comunicacions",
          "Informática e Comunicacións", "Informatika eta Komunikazioak"),
         "informatica-comunicaciones"),
    17: (("Instalación y Mantenimiento", "Instal·lació i Manteniment", "Instalación e Mantemento",
          "Instalazioa eta Mantentzea"), "instalacion-mantenimiento"),
    20: (("Química", "Química", "Química", "Kimika"), "quimica"),
    25: (("Transp. y Mant. de Vehículos", "Transport i Mant. de Vehicles",
          "Transp. e Mant. de Vehículos", "Garraioa eta Ibilgailuen Mant."),
         "transporte-mantenimiento-vehiculos"),
}

# (family, (cas, val, gal, eus), page) in family order
UPPER = [
    (7, ("Modelado de la información de la construcción (BIM)",
         "Modelatge de la informació de la construcció (BIM)",
         "Modelado da información da construción (BIM)",
         "Eraikuntzaren informazioa modelatzea (BIM)"), "ce-modelado-informacion-construccion-bim"),
    (8, ("Implementación de redes 5G", "Implementació de xarxes 5G",
         "Implementación de redes 5G", "5G sareen ezarpena"), "ce-implementacion-redes-5g"),
    (8, ("Sistemas de señalización y telecom. ferroviarias",
         "Sistemes de senyalització i telecom. ferroviàries",
         "Sistemas de sinalización e telecom. ferroviarias",
         "Trenbideetako seinaleztapen eta telekom. sistemak"),
     "ce-sistemas-senalizacion-telecomunicaciones-ferroviarias"),
    (8, ("Ciberseguridad en entornos de las tec. de operación",
         "Ciberseguretat en entorns de les tec. d'operació",
         "Ciberseguridade en contornos das tec. de operación",
         "Operazio-teknologietako zibersegurtasuna"),
     "ce-ciberseguridad-tecnologias-operacion"),
    (10, ("Fabricación aditiva", "Fabricació additiva", "Fabricación aditiva",
          "Fabrikazio gehigarria"), "ce-fabricacion-aditiva"),
    (10, ("Fabricación inteligente", "Fabricació intel·ligent", "Fabricación intelixente",
          "Fabrikazio adimenduna"), "ce-fabricacion-inteligente"),
    (13, ("Audiodescripción y subtitulación", "Audiodescripció i subtitulació",
          "Audiodescrición e subtitulación", "Audiodeskribapena eta azpitituluak"),
     "ce-audiodescripcion-subtitulacion"),
    (16, ("Ciberseguridad en entornos de las tec. de la información",
          "Ciberseguretat en entorns de les tec. de la informació",
          "Ciberseguridade en contornos das tec. da información",
          "Informazio-teknologietako zibersegurtasuna"),
     "ce-ciberseguridad-tecnologias-informacion"),
    (16, ("Inteligencia artificial y big data", "Intel·ligència artificial i big data",
          "Intelixencia artificial e big data", "Adimen artifiziala eta big data"),
     "ce-inteligencia-artificial-big-data"),
    (16, ("Desarrollo de videojuegos y realidad virtual",
          "Desenvolupament de videojocs i realitat virtual",
          "Desenvolvemento de videoxogos e realidade virtual",
          "Bideojokoen eta errealitate birtualaren garapena"),
     "ce-desarrollo-videojuegos-realidad-virtual"),
    (16, ("Desarrollo de aplicaciones en lenguaje Python",
          "Desenvolupament d'aplicacions en llenguatge Python",
          "Desenvolvemento de aplicacións en linguaxe Python",
          "Python lengoaiako aplikazioen garapena"), "ce-desarrollo-aplicaciones-python"),
    (17, ("Digitalización del mantenimiento industrial",
          "Digitalització del manteniment industrial",
          "Dixitalización do mantemento industrial",
          "Industria-mantentzearen digitalizazioa"), "ce-digitalizacion-mantenimiento-industrial"),
    (20, ("Cultivos celulares", "Cultius cel·lulars", "Cultivos celulares", "Zelula-hazkuntzak"),
     "ce-cultivos-celulares"),
    (25, ("Mant. y seguridad en vehículos híbridos y eléctricos",
          "Mant. i seguretat en vehicles híbrids i elèctrics",
          "Mant. e seguridade en vehículos híbridos e eléctricos",
          "Ibilgailu hibrido eta elektrikoen mant. eta segurtasuna"),
     "ce-mantenimiento-seguridad-vehiculos-hibridos-electricos"),
    (25, ("Mant. avanzado de material rodante ferroviario",
          "Mant. avançat de material rodant ferroviari",
          "Mant. avanzado de material rodante ferroviario",
          "Trenbideko material mugikorraren mant. aurreratua"),
     "ce-mantenimiento-avanzado-material-rodante-ferroviario"),
]

LOWER = [
    (14, ("Panadería y bollería artesanales", "Panaderia i brioixeria artesanals",
          "Panadaría e bollaría artesanais", "Ogigintza eta opilgintza artisaua"),
     "ce-panaderia-bolleria-artesanales"),
    (25, ("Mantenimiento de vehículos híbridos y eléctricos",
          "Manteniment de vehicles híbrids i elèctrics",
          "Mantemento de vehículos híbridos e eléctricos",
          "Ibilgailu hibrido eta elektrikoen mantentzea"),
     "ce-mantenimiento-vehiculos-hibridos-electricos"),
    (25, ("Aeronaves pilotadas de forma remota (drones)",
          "Aeronaus pilotades de manera remota (drons)",
          "Aeronaves pilotadas de forma remota (drons)",
          "Urrutitik pilotatutako aireontziak (droneak)"),
     "ce-aeronaves-pilotadas-forma-remota-drones"),
]

LANGUAGES = ("cas", "val", "gal", "eus")


def block(rows, lang):
    lines, last = [], None
    for family, titles, page in rows:
        names, folder = FAMILIES[family]
        lines.append("%02d%s" % (family, names[lang]) if family != last else "00")
        lines.append(titles[lang])
        lines.append(WEB + folder + "/" + page + ".html")
        last = family
    return lines


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "tavrino25_26")
    for lang, folder in enumerate(LANGUAGES):
        upper, lower = block(UPPER, lang), block(LOWER, lang)
        lines = [str(len(upper) + 2)] + upper + lower
        with open(os.path.join(root, folder, "cursespe"), "wb") as f:
            f.write("".join(line + "\r\n" for line in lines).encode("latin-1"))


if __name__ == "__main__":
    main()
