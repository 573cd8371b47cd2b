"""Translations of the lists a user reads (modules, subjects, jobs, certificates, what each
degree studies, arts specialities) into Valencian, Galician and Basque.

tr/<lang>.tsv holds one Castellano text and its translation a line, separated by a tab.
Proper names (universities, centres, towns) are not translated."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
LANGS = ["cas", "val", "gal", "eus"]
TABLES = {}
for _lang in LANGS[1:]:
    with open(os.path.join(HERE, "tr", _lang + ".tsv"), encoding="utf-8") as _f:
        TABLES[_lang] = dict(line.rstrip("\n").split("\t") for line in _f if line.strip())


def tr(text, i):
    """text in language i (0 cas .. 3 eus); a leading "-" heading mark and blanks are kept."""
    if i == 0 or not text.strip():
        return text
    lead = len(text) - len(text.lstrip(" -"))
    body = text[lead:]
    return text[:lead] + TABLES[LANGS[i]][body]


# Fixed texts of the generated lists, in cas, val, gal, eus.
LABELS = {
    "higher": ("Nivel: Técnico Superior (grado superior)", "Nivell: Tècnic Superior (grau superior)",
               "Nivel: Técnico Superior (grao superior)", "Maila: Goi-mailako Teknikaria"),
    "medium": ("Nivel: Técnico (grado medio)", "Nivell: Tècnic (grau mitjà)",
               "Nivel: Técnico (grao medio)", "Maila: Teknikaria (erdi-maila)"),
    "course": ("Título: Máster de Formación Profesional", "Títol: Màster de Formació Professional",
               "Título: Máster de Formación Profesional", "Titulua: Lanbide Heziketako Masterra"),
    "hours": ("Duración: 2.000 horas", "Durada: 2.000 hores", "Duración: 2.000 horas",
              "Iraupena: 2.000 ordu"),
    "hours_arts": ("Duración: según la enseñanza", "Durada: segons l'ensenyament",
                   "Duración: segundo o ensino", "Iraupena: irakaskuntzaren arabera"),
    "jobs": ("Puestos de trabajo: ", "Llocs de treball: ", "Postos de traballo: ", "Lanpostuak: "),
    "family": ("Familia profesional: ", "Família professional: ", "Familia profesional: ",
               "Lanbide-arloa: "),
    "arts_family": ("Familia artística: ", "Família artística: ", "Familia artística: ", "Arte-arloa: "),
    "modules": ("-Módulos profesionales", "-Mòduls professionals", "-Módulos profesionais",
                "-Lanbide-moduluak"),
    "basic": ("Técnico Básico: 2.000 horas en dos cursos.", "Tècnic Bàsic: 2.000 hores en dos cursos.",
              "Técnico Básico: 2.000 horas en dous cursos.", "Oinarrizko Teknikaria: 2.000 ordu bi ikasturtetan."),
    "posts": ("Puestos: ", "Llocs: ", "Postos: ", "Lanpostuak: "),
    "level": ("Nivel", "Nivell", "Nivel", "Maila"),
}
