# Branches, sub-areas, Bachillerato subjects and university degrees (real degree names).
# Branch numbers: 1 Artes y Humanidades, 2 Ciencias, 3 Ciencias Sociales y Jurídicas,
# 4 Ingeniería y Arquitectura, 5 Ciencias de la Salud.

BRANCHES = [
    ("Artes y Humanidades", "Arts i Humanitats", "Artes e Humanidades", "Arte eta Giza Zientziak"),
    ("Ciencias", "Ciències", "Ciencias", "Zientziak"),
    ("Ciencias Sociales y Jurídicas", "Ciències Socials i Jurídiques", "Ciencias Sociais e Xurídicas", "Gizarte eta Lege Zientziak"),
    ("Ingeniería y Arquitectura", "Enginyeria i Arquitectura", "Enxeñaría e Arquitectura", "Ingeniaritza eta Arkitektura"),
    ("Ciencias de la Salud", "Ciències de la Salut", "Ciencias da Saúde", "Osasun Zientziak"),
]

# Lines of "materiasp": second-year Bachillerato subjects, numbered 1..30.
SUBJECTS = [
    ("Análisis Musical II", "Anàlisi Musical II", "Análise Musical II", "Musika Analisia II"),
    ("Artes Escénicas II", "Arts Escèniques II", "Artes Escénicas II", "Arte Eszenikoak II"),
    ("Biología", "Biologia", "Bioloxía", "Biologia"),
    ("Cultura Audiovisual", "Cultura Audiovisual", "Cultura Audiovisual", "Ikus-entzunezko Kultura"),
    ("Dibujo Artístico II", "Dibuix Artístic II", "Debuxo Artístico II", "Marrazketa Artistikoa II"),
    ("Diseño", "Disseny", "Deseño", "Diseinua"),
    ("Dibujo Técnico II", "Dibuix Tècnic II", "Debuxo Técnico II", "Marrazketa Teknikoa II"),
    ("Técnicas de Expresión Gráfico-Plástica", "Tècniques d'Expressió Graficoplàstica", "Técnicas de Expresión Gráfico-Plástica", "Adierazpen Grafiko-Plastikoko Teknikak"),
    ("Empresa y Diseño de Modelos de Negocio", "Empresa i Disseny de Models de Negoci", "Empresa e Deseño de Modelos de Negocio", "Enpresa eta Negozio Ereduen Diseinua"),
    ("Fundamentos Artísticos", "Fonaments Artístics", "Fundamentos Artísticos", "Oinarri Artistikoak"),
    ("Química", "Química", "Química", "Kimika"),
    ("Geografía", "Geografia", "Xeografía", "Geografia"),
    ("Geología y Ciencias Ambientales", "Geologia i Ciències Ambientals", "Xeoloxía e Ciencias Ambientais", "Geologia eta Ingurumen Zientziak"),
    ("Griego II", "Grec II", "Grego II", "Greziera II"),
    ("Historia del Arte", "Història de l'Art", "Historia da Arte", "Artearen Historia"),
    ("Historia de la Filosofía", "Història de la Filosofia", "Historia da Filosofía", "Filosofiaren Historia"),
    ("Literatura Dramática", "Literatura Dramàtica", "Literatura Dramática", "Literatura Dramatikoa"),
    ("Latín II", "Llatí II", "Latín II", "Latina II"),
    ("Matemáticas II", "Matemàtiques II", "Matemáticas II", "Matematika II"),
    ("Matemáticas Aplicadas a las CC. Sociales II", "Matemàtiques Aplicades a les CC. Socials II", "Matemáticas Aplicadas ás CC. Sociais II", "Gizarte Zientziei Aplikatutako Matematika II"),
    ("Física", "Física", "Física", "Fisika"),
    ("Tecnología e Ingeniería II", "Tecnologia i Enginyeria II", "Tecnoloxía e Enxeñaría II", "Teknologia eta Ingeniaritza II"),
    ("Lengua Castellana y Literatura II", "Llengua Castellana i Literatura II", "Lingua Castelá e Literatura II", "Gaztelania eta Literatura II"),
    ("Lengua Extranjera II (Inglés)", "Llengua Estrangera II (Anglés)", "Lingua Estranxeira II (Inglés)", "Atzerriko Hizkuntza II (Ingelesa)"),
    ("Historia de España", "Història d'Espanya", "Historia de España", "Espainiako Historia"),
    ("Coro y Técnica Vocal II", "Cor i Tècnica Vocal II", "Coro e Técnica Vocal II", "Abesbatza eta Ahots Teknika II"),
    ("Psicología", "Psicologia", "Psicoloxía", "Psikologia"),
    ("Segunda Lengua Extranjera II", "Segona Llengua Estrangera II", "Segunda Lingua Estranxeira II", "Bigarren Atzerriko Hizkuntza II"),
    ("Ciencias Generales", "Ciències Generals", "Ciencias Xerais", "Zientzia Orokorrak"),
    ("Matemáticas Generales", "Matemàtiques Generals", "Matemáticas Xerais", "Matematika Orokorrak"),
]

# Sub-areas (lines of "carreranb"): key, branch, itineraries (field 3, 4), required
# subjects (fields 11..14; 50 = none required), FP family (field 9), names.
SUBAREAS = [
    ("art", 1, (11, 0), (50, 0, 0, 0), 5, "Bellas Artes y Diseño", "Belles Arts i Disseny", "Belas Artes e Deseño", "Arte Ederrak eta Diseinua"),
    ("his", 1, (8, 10), (50, 0, 0, 0), 0, "Historia, Arte y Geografía", "Història, Art i Geografia", "Historia, Arte e Xeografía", "Historia, Artea eta Geografia"),
    ("len", 1, (9, 8), (50, 0, 0, 0), 0, "Lenguas y Literaturas", "Llengües i Literatures", "Linguas e Literaturas", "Hizkuntzak eta Literaturak"),
    ("hum", 1, (8, 10), (50, 0, 0, 0), 0, "Filosofía y Humanidades", "Filosofia i Humanitats", "Filosofía e Humanidades", "Filosofia eta Giza Zientziak"),
    ("fis", 2, (1, 4), (19, 21, 0, 0), 0, "Física y Matemáticas", "Física i Matemàtiques", "Física e Matemáticas", "Fisika eta Matematika"),
    ("vid", 2, (1, 3), (3, 11, 0, 0), 20, "Ciencias de la Vida", "Ciències de la Vida", "Ciencias da Vida", "Bizitzaren Zientziak"),
    ("tie", 2, (1, 0), (13, 3, 0, 0), 22, "Ciencias de la Tierra y Medio Ambiente", "Ciències de la Terra i Medi Ambient", "Ciencias da Terra e Medio Ambiente", "Lurraren Zientziak eta Ingurumena"),
    ("eco", 3, (5, 10), (20, 0, 0, 0), 2, "Economía y Empresa", "Economia i Empresa", "Economía e Empresa", "Ekonomia eta Enpresa"),
    ("der", 3, (6, 10), (50, 0, 0, 0), 2, "Derecho y Ciencias Políticas", "Dret i Ciències Polítiques", "Dereito e Ciencias Políticas", "Zuzenbidea eta Zientzia Politikoak"),
    ("edu", 3, (7, 0), (50, 0, 0, 0), 23, "Educación", "Educació", "Educación", "Hezkuntza"),
    ("com", 3, (9, 6), (50, 0, 0, 0), 13, "Comunicación e Información", "Comunicació i Informació", "Comunicación e Información", "Komunikazioa eta Informazioa"),
    ("soc", 3, (7, 10), (50, 0, 0, 0), 23, "Ciencias Sociales y Trabajo Social", "Ciències Socials i Treball Social", "Ciencias Sociais e Traballo Social", "Gizarte Zientziak eta Gizarte Lana"),
    ("tur", 3, (2, 5), (50, 0, 0, 0), 11, "Turismo, Deporte y Seguridad", "Turisme, Esport i Seguretat", "Turismo, Deporte e Seguridade", "Turismoa, Kirola eta Segurtasuna"),
    ("arq", 4, (4, 2), (19, 7, 0, 0), 7, "Arquitectura y Edificación", "Arquitectura i Edificació", "Arquitectura e Edificación", "Arkitektura eta Eraikuntza"),
    ("ind", 4, (4, 1), (19, 21, 0, 0), 10, "Ingeniería Industrial y Energía", "Enginyeria Industrial i Energia", "Enxeñaría Industrial e Enerxía", "Industria Ingeniaritza eta Energia"),
    ("tic", 4, (4, 1), (19, 0, 0, 0), 16, "Informática y Telecomunicación", "Informàtica i Telecomunicació", "Informática e Telecomunicación", "Informatika eta Telekomunikazioa"),
    ("civ", 4, (4, 1), (19, 21, 0, 0), 7, "Ingeniería Civil y Minas", "Enginyeria Civil i Mines", "Enxeñaría Civil e Minas", "Ingeniaritza Zibila eta Meatzeak"),
    ("agr", 4, (4, 1), (19, 3, 0, 0), 3, "Ingeniería Agroforestal y Alimentaria", "Enginyeria Agroforestal i Alimentària", "Enxeñaría Agroforestal e Alimentaria", "Nekazaritza, Basogintza eta Elikagaien Ingeniaritza"),
    ("aer", 4, (4, 1), (19, 21, 0, 0), 25, "Ingeniería Aeroespacial y Naval", "Enginyeria Aeroespacial i Naval", "Enxeñaría Aeroespacial e Naval", "Aeroespazio eta Itsas Ingeniaritza"),
    ("med", 5, (3, 1), (3, 11, 0, 0), 21, "Medicina y Odontología", "Medicina i Odontologia", "Medicina e Odontoloxía", "Medikuntza eta Odontologia"),
    ("enf", 5, (3, 7), (3, 0, 0, 0), 21, "Enfermería y Terapias", "Infermeria i Teràpies", "Enfermaría e Terapias", "Erizaintza eta Terapiak"),
    ("psi", 5, (3, 7), (50, 0, 0, 0), 23, "Psicología", "Psicologia", "Psicoloxía", "Psikologia"),
    ("far", 5, (3, 1), (11, 3, 0, 0), 21, "Farmacia, Nutrición y Veterinaria", "Farmàcia, Nutrició i Veterinària", "Farmacia, Nutrición e Veterinaria", "Farmazia, Nutrizioa eta Albaitaritza"),
]

# Degrees: "sub-area | cas | val | gal | eus | profession keys". Line order = degree number.
DEGREES = """
art|Bellas Artes|Belles Arts|Belas Artes|Arte Ederrak|artista,restaur,profesor
art|Diseño|Disseny|Deseño|Diseinua|disgraf,disint
art|Diseño de Moda|Disseny de Moda|Deseño de Moda|Moda Diseinua|dismoda,textil
art|Diseño Multimedia y Gráfico|Disseny Multimèdia i Gràfic|Deseño Multimedia e Gráfico|Multimedia eta Diseinu Grafikoa|disgraf,videojue
art|Conservación y Restauración de Bienes Culturales|Conservació i Restauració de Béns Culturals|Conservación e Restauración de Bens Culturais|Kultura Ondasunen Kontserbazioa eta Zaharberritzea|restaur,gestcult
art|Artes Escénicas|Arts Escèniques|Artes Escénicas|Arte Eszenikoak|actor,bailarin
art|Música|Música|Música|Musika|musico,profesor
art|Cine|Cinema|Cinema|Zinema|audiov,fotog
art|Animación|Animació|Animación|Animazioa|videojue,disgraf
art|Fotografía y Creación Audiovisual|Fotografia i Creació Audiovisual|Fotografía e Creación Audiovisual|Argazkigintza eta Ikus-entzunezko Sorkuntza|fotog,audiov
art|Diseño de Producto|Disseny de Producte|Deseño de Produto|Produktu Diseinua|disint,disgraf
art|Danza|Dansa|Danza|Dantza|bailarin,profesor
art|Artes Digitales|Arts Digitals|Artes Dixitais|Arte Digitalak|disgraf,videojue
his|Historia|Història|Historia|Historia|historia,profesor,docum
his|Historia del Arte|Història de l'Art|Historia da Arte|Artearen Historia|gestcult,restaur,historia
his|Geografía y Ordenación del Territorio|Geografia i Ordenació del Territori|Xeografía e Ordenación do Territorio|Geografia eta Lurralde Antolamendua|geograf,ambient
his|Arqueología|Arqueologia|Arqueoloxía|Arkeologia|arqueol,historia
his|Gestión Cultural|Gestió Cultural|Xestión Cultural|Kultura Kudeaketa|gestcult,eventos
his|Historia y Ciencias de la Música|Història i Ciències de la Música|Historia e Ciencias da Música|Musikaren Historia eta Zientziak|musico,historia
his|Historia y Patrimonio|Història i Patrimoni|Historia e Patrimonio|Historia eta Ondarea|historia,gestcult
len|Estudios Ingleses|Estudis Anglesos|Estudos Ingleses|Ingeles Ikasketak|filologo,traduct,profesor
len|Filología Hispánica|Filologia Hispànica|Filoloxía Hispánica|Filologia Hispanikoa|filologo,profesor
len|Filología Catalana|Filologia Catalana|Filoloxía Catalá|Katalan Filologia|filologo,profesor
len|Filología Gallega|Filologia Gallega|Filoloxía Galega|Galiziar Filologia|filologo,profesor
len|Estudios Vascos|Estudis Bascos|Estudos Vascos|Euskal Ikasketak|filologo,traduct
len|Filología Clásica|Filologia Clàssica|Filoloxía Clásica|Filologia Klasikoa|filologo,profesor
len|Lenguas Modernas y sus Literaturas|Llengües Modernes i les seues Literatures|Linguas Modernas e as súas Literaturas|Hizkuntza Modernoak eta haien Literaturak|filologo,traduct
len|Traducción e Interpretación|Traducció i Interpretació|Tradución e Interpretación|Itzulpengintza eta Interpretazioa|traduct
len|Estudios Árabes e Islámicos|Estudis Àrabs i Islàmics|Estudos Árabes e Islámicos|Arabiar eta Islamiar Ikasketak|traduct,filologo
len|Estudios de Asia Oriental|Estudis d'Àsia Oriental|Estudos de Asia Oriental|Ekialdeko Asiako Ikasketak|traduct,comext
len|Lingüística|Lingüística|Lingüística|Hizkuntzalaritza|filologo,datos
len|Estudios Franceses|Estudis Francesos|Estudos Franceses|Frantses Ikasketak|filologo,traduct,profesor
len|Estudios Alemanes|Estudis Alemanys|Estudos Alemáns|Aleman Ikasketak|filologo,traduct,profesor
len|Estudios Italianos|Estudis Italians|Estudos Italianos|Italiar Ikasketak|filologo,traduct
hum|Filosofía|Filosofia|Filosofía|Filosofia|filosofo,profesor
hum|Humanidades|Humanitats|Humanidades|Giza Zientziak|gestcult,docum
hum|Antropología Social y Cultural|Antropologia Social i Cultural|Antropoloxía Social e Cultural|Gizarte eta Kultura Antropologia|antropol,sociol
hum|Ciencias de las Religiones|Ciències de les Religions|Ciencias das Relixións|Erlijio Zientziak|historia,profesor
hum|Información y Documentación|Informació i Documentació|Información e Documentación|Informazioa eta Dokumentazioa|docum
fis|Matemáticas|Matemàtiques|Matemáticas|Matematika|matem,profesor,datos
fis|Física|Física|Física|Fisika|fisico,inv
fis|Estadística|Estadística|Estatística|Estatistika|estadis,datos
fis|Ciencia de Datos|Ciència de Dades|Ciencia de Datos|Datu Zientzia|datos,programa
fis|Matemáticas y Física|Matemàtiques i Física|Matemáticas e Física|Matematika eta Fisika|matem,fisico
fis|Matemática Computacional|Matemàtica Computacional|Matemática Computacional|Matematika Konputazionala|matem,programa
fis|Óptica y Optometría|Òptica i Optometria|Óptica e Optometría|Optika eta Optometria|optico,fisico
fis|Ingeniería Matemática|Enginyeria Matemàtica|Enxeñaría Matemática|Ingeniaritza Matematikoa|matem,datos
fis|Ingeniería Física|Enginyeria Física|Enxeñaría Física|Ingeniaritza Fisikoa|fisico,ingind
fis|Nanociencia y Nanotecnología|Nanociència i Nanotecnologia|Nanociencia e Nanotecnoloxía|Nanozientzia eta Nanoteknologia|inv,quimico
vid|Biología|Biologia|Bioloxía|Biologia|biologo,inv,profesor
vid|Bioquímica|Bioquímica|Bioquímica|Biokimika|inv,tlab
vid|Biotecnología|Biotecnologia|Biotecnoloxía|Bioteknologia|biotec,inv
vid|Genética|Genètica|Xenética|Genetika|inv,tlab
vid|Microbiología|Microbiologia|Microbioloxía|Mikrobiologia|inv,tlab
vid|Biología Sanitaria|Biologia Sanitària|Bioloxía Sanitaria|Osasun Biologia|tlab,biologo
vid|Química|Química|Química|Kimika|quimico,inv
vid|Bioinformática|Bioinformàtica|Bioinformática|Bioinformatika|datos,biotec
vid|Ciencia y Tecnología de los Alimentos|Ciència i Tecnologia dels Aliments|Ciencia e Tecnoloxía dos Alimentos|Elikagaien Zientzia eta Teknologia|tecalim,quimico
vid|Biología Humana|Biologia Humana|Bioloxía Humana|Giza Biologia|biologo,inv
tie|Geología|Geologia|Xeoloxía|Geologia|geologo,ambient
tie|Ciencias Ambientales|Ciències Ambientals|Ciencias Ambientais|Ingurumen Zientziak|ambient,agua
tie|Ciencias del Mar|Ciències del Mar|Ciencias do Mar|Itsas Zientziak|biologo,pesca
tie|Biología Ambiental|Biologia Ambiental|Bioloxía Ambiental|Ingurumen Biologia|biologo,ambient
eco|Administración y Dirección de Empresas|Administració i Direcció d'Empreses|Administración e Dirección de Empresas|Enpresen Administrazioa eta Zuzendaritza|gerente,economis,auditor
eco|Economía|Economia|Economía|Ekonomia|economis,banca,funcion
eco|Finanzas y Contabilidad|Finances i Comptabilitat|Finanzas e Contabilidade|Finantzak eta Kontabilitatea|auditor,banca,seguros
eco|Marketing e Investigación de Mercados|Màrqueting i Investigació de Mercats|Márketing e Investigación de Mercados|Marketina eta Merkatu Ikerketa|market,comerc
eco|Comercio|Comerç|Comercio|Merkataritza|comerc,inmob
eco|Negocios Internacionales|Negocis Internacionals|Negocios Internacionais|Nazioarteko Negozioak|comext,gerente
eco|Relaciones Laborales y Recursos Humanos|Relacions Laborals i Recursos Humans|Relacións Laborais e Recursos Humanos|Lan Harremanak eta Giza Baliabideak|rrhh,gradsoc
eco|Gestión y Administración Pública|Gestió i Administració Pública|Xestión e Administración Pública|Kudeaketa eta Administrazio Publikoa|funcion,admin
eco|Economía y Negocios Digitales|Economia i Negocis Digitals|Economía e Negocios Dixitais|Ekonomia eta Negozio Digitalak|market,datos
eco|Ciencias Actuariales y Financieras|Ciències Actuarials i Financeres|Ciencias Actuariais e Financeiras|Zientzia Aktuarial eta Finantzarioak|actuario,banca
eco|Emprendimiento e Innovación|Emprenedoria i Innovació|Emprendemento e Innovación|Ekintzailetza eta Berrikuntza|gerente,market
eco|Gestión Comercial y Marketing|Gestió Comercial i Màrqueting|Xestión Comercial e Mercadotecnia|Merkataritza Kudeaketa eta Marketina|market,comerc
eco|Gestión de Pequeñas y Medianas Empresas|Gestió de Petites i Mitjanes Empreses|Xestión de Pequenas e Medianas Empresas|Enpresa Txiki eta Ertainen Kudeaketa|gerente,admin
eco|Análisis de Negocios|Anàlisi de Negocis|Análise de Negocios|Negozioen Analisia|datos,economis
eco|Fiscalidad y Administración Pública|Fiscalitat i Administració Pública|Fiscalidade e Administración Pública|Fiskalitatea eta Administrazio Publikoa|funcion,auditor
der|Derecho|Dret|Dereito|Zuzenbidea|abogado,juez,notario
der|Ciencias Políticas y de la Administración|Ciències Polítiques i de l'Administració|Ciencia Política e da Administración|Zientzia Politikoak eta Administrazioa|politol,funcion
der|Criminología|Criminologia|Criminoloxía|Kriminologia|criminol,policia
der|Relaciones Internacionales|Relacions Internacionals|Relacións Internacionais|Nazioarteko Harremanak|politol,comext
der|Filosofía, Política y Economía|Filosofia, Política i Economia|Filosofía, Política e Economía|Filosofia, Politika eta Ekonomia|politol,economis
der|Seguridad y Control de Riesgos|Seguretat i Control de Riscos|Seguridade e Control de Riscos|Segurtasuna eta Arriskuen Kontrola|prevenc,policia
der|Gestión de la Seguridad Pública|Gestió de la Seguretat Pública|Xestión da Seguridade Pública|Segurtasun Publikoaren Kudeaketa|policia,bombero
der|Ciencias Jurídicas de las Administraciones Públicas|Ciències Jurídiques de les Administracions Públiques|Ciencias Xurídicas das Administracións Públicas|Administrazio Publikoen Zientzia Juridikoak|funcion,abogado
edu|Maestro en Educación Infantil|Mestre en Educació Infantil|Mestre en Educación Infantil|Haur Hezkuntzako Irakaslea|maestroi
edu|Maestro en Educación Primaria|Mestre en Educació Primària|Mestre en Educación Primaria|Lehen Hezkuntzako Irakaslea|maestrop
edu|Pedagogía|Pedagogia|Pedagoxía|Pedagogia|pedag,orient
edu|Educación Social|Educació Social|Educación Social|Gizarte Hezkuntza|edusoc,animsoc
edu|Educación Primaria (bilingüe)|Educació Primària (bilingüe)|Educación Primaria (bilingüe)|Lehen Hezkuntza (elebiduna)|maestrop,traduct
com|Periodismo|Periodisme|Xornalismo|Kazetaritza|period,commun
com|Comunicación Audiovisual|Comunicació Audiovisual|Comunicación Audiovisual|Ikus-entzunezko Komunikazioa|audiov,sonido
com|Publicidad y Relaciones Públicas|Publicitat i Relacions Públiques|Publicidade e Relacións Públicas|Publizitatea eta Harreman Publikoak|publi,commun
com|Comunicación|Comunicació|Comunicación|Komunikazioa|commun,period
com|Comunicación Digital|Comunicació Digital|Comunicación Dixital|Komunikazio Digitala|commun,market
com|Protocolo y Organización de Eventos|Protocol i Organització d'Esdeveniments|Protocolo e Organización de Eventos|Protokoloa eta Ekitaldien Antolaketa|eventos,commun
soc|Sociología|Sociologia|Socioloxía|Soziologia|sociol,estadis
soc|Trabajo Social|Treball Social|Traballo Social|Gizarte Lana|trabsoc,medsoc
soc|Ciencias del Trabajo|Ciències del Treball|Ciencias do Traballo|Lanaren Zientziak|rrhh,gradsoc
soc|Igualdad de Género|Igualtat de Gènere|Igualdade de Xénero|Genero Berdintasuna|trabsoc,sociol
soc|Desarrollo Local y Cooperación|Desenvolupament Local i Cooperació|Desenvolvemento Local e Cooperación|Tokiko Garapena eta Lankidetza|funcion,animsoc
tur|Turismo|Turisme|Turismo|Turismoa|turismo,guia,recep
tur|Ciencias de la Actividad Física y del Deporte|Ciències de l'Activitat Física i de l'Esport|Ciencias da Actividade Física e do Deporte|Jarduera Fisikoaren eta Kirolaren Zientziak|entrena,monitor,profesor
tur|Gastronomía y Artes Culinarias|Gastronomia i Arts Culinàries|Gastronomía e Artes Culinarias|Gastronomia eta Sukaldaritza Arteak|cocinero,hostel
tur|Dirección Hotelera|Direcció Hotelera|Dirección Hoteleira|Hotel Zuzendaritza|hostel,recep,turismo
tur|Gestión Deportiva|Gestió Esportiva|Xestión Deportiva|Kirol Kudeaketa|entrena,gerente
tur|Ciencias Policiales|Ciències Policials|Ciencias Policiais|Polizia Zientziak|policia,criminol
tur|Gestión Aeronáutica|Gestió Aeronàutica|Xestión Aeronáutica|Aeronautika Kudeaketa|logist,piloto
tur|Ciencias de la Seguridad|Ciències de la Seguretat|Ciencias da Seguridade|Segurtasun Zientziak|policia,prevenc
tur|Turismo y Gestión del Ocio|Turisme i Gestió de l'Oci|Turismo e Xestión do Lecer|Turismoa eta Aisiaren Kudeaketa|turismo,eventos
arq|Fundamentos de la Arquitectura|Fonaments de l'Arquitectura|Fundamentos da Arquitectura|Arkitekturaren Oinarriak|arquitec,disint
arq|Arquitectura Técnica y Edificación|Arquitectura Tècnica i Edificació|Arquitectura Técnica e Edificación|Arkitektura Teknikoa eta Eraikuntza|apareja,prevenc
arq|Paisajismo|Paisatgisme|Paisaxismo|Paisajismoa|arquitec,ambient
arq|Diseño de Interiores|Disseny d'Interiors|Deseño de Interiores|Barne Diseinua|disint,delinea
arq|Urbanismo y Ordenación Territorial|Urbanisme i Ordenació Territorial|Urbanismo e Ordenación Territorial|Hirigintza eta Lurralde Antolamendua|arquitec,geograf
arq|Ingeniería de Edificación|Enginyeria d'Edificació|Enxeñaría de Edificación|Eraikuntza Ingeniaritza|apareja,ingcivil
ind|Ingeniería en Tecnologías Industriales|Enginyeria en Tecnologies Industrials|Enxeñaría en Tecnoloxías Industriais|Industria Teknologien Ingeniaritza|ingind,ingmec
ind|Ingeniería Mecánica|Enginyeria Mecànica|Enxeñaría Mecánica|Ingeniaritza Mekanikoa|ingmec,mantind
ind|Ingeniería Eléctrica|Enginyeria Elèctrica|Enxeñaría Eléctrica|Ingeniaritza Elektrikoa|ingelec,ingind
ind|Ingeniería Electrónica Industrial y Automática|Enginyeria Electrònica Industrial i Automàtica|Enxeñaría Electrónica Industrial e Automática|Elektronika Industrial eta Automatikako Ingeniaritza|ingelec,automat
ind|Ingeniería Química|Enginyeria Química|Enxeñaría Química|Ingeniaritza Kimikoa|ingquim,quimico
ind|Ingeniería de la Energía|Enginyeria de l'Energia|Enxeñaría da Enerxía|Energia Ingeniaritza|energia,ingind
ind|Ingeniería de Organización Industrial|Enginyeria d'Organització Industrial|Enxeñaría de Organización Industrial|Antolakuntza Industrialeko Ingeniaritza|ingind,gerente
ind|Ingeniería en Diseño Industrial|Enginyeria en Disseny Industrial|Enxeñaría en Deseño Industrial|Diseinu Industrialeko Ingeniaritza|disint,ingmec
ind|Ingeniería Biomédica|Enginyeria Biomèdica|Enxeñaría Biomédica|Ingeniaritza Biomedikoa|ingelec,inv
ind|Ingeniería de Materiales|Enginyeria de Materials|Enxeñaría de Materiais|Materialen Ingeniaritza|ingind,quimico
ind|Ingeniería en Automoción|Enginyeria en Automoció|Enxeñaría en Automoción|Automobilgintzako Ingeniaritza|ingmec,ingind
ind|Ingeniería Robótica|Enginyeria Robòtica|Enxeñaría Robótica|Robotika Ingeniaritza|automat,programa
ind|Ingeniería Textil|Enginyeria Tèxtil|Enxeñaría Téxtil|Ehungintza Ingeniaritza|textil,ingind
ind|Ingeniería Mecatrónica|Enginyeria Mecatrònica|Enxeñaría Mecatrónica|Ingeniaritza Mekatronikoa|ingmec,automat
ind|Ingeniería de Recursos Energéticos|Enginyeria de Recursos Energètics|Enxeñaría de Recursos Enerxéticos|Baliabide Energetikoen Ingeniaritza|energia,minas
tic|Ingeniería Informática|Enginyeria Informàtica|Enxeñaría Informática|Informatika Ingeniaritza|programa,sistemas
tic|Ingeniería del Software|Enginyeria del Programari|Enxeñaría do Software|Software Ingeniaritza|programa,datos
tic|Ingeniería de Computadores|Enginyeria de Computadors|Enxeñaría de Computadores|Konputagailuen Ingeniaritza|sistemas,ingelec
tic|Ingeniería de Tecnologías de Telecomunicación|Enginyeria de Tecnologies de Telecomunicació|Enxeñaría de Tecnoloxías de Telecomunicación|Telekomunikazio Teknologien Ingeniaritza|telecos,sistemas
tic|Ingeniería de Sistemas de Telecomunicación|Enginyeria de Sistemes de Telecomunicació|Enxeñaría de Sistemas de Telecomunicación|Telekomunikazio Sistemen Ingeniaritza|telecos,sistemas
tic|Ingeniería de Sistemas Audiovisuales|Enginyeria de Sistemes Audiovisuals|Enxeñaría de Sistemas Audiovisuais|Ikus-entzunezko Sistemen Ingeniaritza|sonido,telecos
tic|Ingeniería de Datos e Inteligencia Artificial|Enginyeria de Dades i Intel·ligència Artificial|Enxeñaría de Datos e Intelixencia Artificial|Datuen eta Adimen Artifizialaren Ingeniaritza|datos,programa
tic|Ingeniería de la Ciberseguridad|Enginyeria de la Ciberseguretat|Enxeñaría da Ciberseguridade|Zibersegurtasun Ingeniaritza|ciberseg,sistemas
tic|Diseño y Desarrollo de Videojuegos|Disseny i Desenvolupament de Videojocs|Deseño e Desenvolvemento de Videoxogos|Bideojokoen Diseinua eta Garapena|videojue,programa
tic|Ingeniería Multimedia|Enginyeria Multimèdia|Enxeñaría Multimedia|Multimedia Ingeniaritza|videojue,audiov
tic|Sistemas de Información|Sistemes d'Informació|Sistemas de Información|Informazio Sistemak|sistemas,gerente
tic|Ingeniería Telemática|Enginyeria Telemàtica|Enxeñaría Telemática|Ingeniaritza Telematikoa|telecos,sistemas
tic|Ingeniería de Sonido e Imagen|Enginyeria de So i Imatge|Enxeñaría de Son e Imaxe|Soinu eta Irudi Ingeniaritza|sonido,telecos
tic|Ingeniería Electrónica de Telecomunicación|Enginyeria Electrònica de Telecomunicació|Enxeñaría Electrónica de Telecomunicación|Telekomunikazio Ingeniaritza Elektronikoa|telecos,ingelec
tic|Ingeniería de Tecnologías de la Información|Enginyeria de Tecnologies de la Informació|Enxeñaría de Tecnoloxías da Información|Informazioaren Teknologien Ingeniaritza|sistemas,programa
civ|Ingeniería Civil|Enginyeria Civil|Enxeñaría Civil|Ingeniaritza Zibila|ingcivil,topog
civ|Tecnología de la Ingeniería Civil|Tecnologia de l'Enginyeria Civil|Tecnoloxía da Enxeñaría Civil|Ingeniaritza Zibilaren Teknologia|ingcivil,agua
civ|Ingeniería Geomática y Topografía|Enginyeria Geomàtica i Topografia|Enxeñaría Xeomática e Topografía|Geomatika eta Topografia Ingeniaritza|topog,geograf
civ|Ingeniería de Minas y Energía|Enginyeria de Mines i Energia|Enxeñaría de Minas e Enerxía|Meatze eta Energia Ingeniaritza|minas,energia
civ|Ingeniería Ambiental|Enginyeria Ambiental|Enxeñaría Ambiental|Ingurumen Ingeniaritza|ambient,agua
civ|Ingeniería de Tecnologías Mineras|Enginyeria de Tecnologies Mineres|Enxeñaría de Tecnoloxías Mineiras|Meatze Teknologien Ingeniaritza|minas,geologo
civ|Ingeniería de Obras Públicas|Enginyeria d'Obres Públiques|Enxeñaría de Obras Públicas|Herri Lanen Ingeniaritza|ingcivil,topog
civ|Ingeniería Geológica|Enginyeria Geològica|Enxeñaría Xeolóxica|Ingeniaritza Geologikoa|geologo,ingcivil
agr|Ingeniería Agrícola|Enginyeria Agrícola|Enxeñaría Agrícola|Nekazaritza Ingeniaritza|agronom,agricult
agr|Ingeniería Agroalimentaria|Enginyeria Agroalimentària|Enxeñaría Agroalimentaria|Nekazaritzako Elikagaien Ingeniaritza|tecalim,agronom
agr|Ingeniería Forestal y del Medio Natural|Enginyeria Forestal i del Medi Natural|Enxeñaría Forestal e do Medio Natural|Baso eta Natura Ingurunearen Ingeniaritza|forestal,ambient
agr|Enología|Enologia|Enoloxía|Enologia|tecalim,agricult
agr|Ingeniería Agronómica|Enginyeria Agronòmica|Enxeñaría Agronómica|Agronomia Ingeniaritza|agronom,ambient
agr|Ingeniería de las Industrias Agrarias y Alimentarias|Enginyeria de les Indústries Agràries i Alimentàries|Enxeñaría das Industrias Agrarias e Alimentarias|Nekazaritza eta Elikagai Industrien Ingeniaritza|tecalim,ingind
agr|Ingeniería Hortofrutícola y Jardinería|Enginyeria Hortofructícola i Jardineria|Enxeñaría Hortofrutícola e Xardinaría|Baratzezaintza eta Lorazaintza Ingeniaritza|agronom,agricult
aer|Ingeniería Aeroespacial|Enginyeria Aeroespacial|Enxeñaría Aeroespacial|Aeroespazio Ingeniaritza|ingaero
aer|Ingeniería Naval y Oceánica|Enginyeria Naval i Oceànica|Enxeñaría Naval e Oceánica|Itsas eta Ozeano Ingeniaritza|ingnaval,marino
aer|Náutica y Transporte Marítimo|Nàutica i Transport Marítim|Náutica e Transporte Marítimo|Nautika eta Itsas Garraioa|marino,logist
aer|Ingeniería Marina|Enginyeria Marina|Enxeñaría Mariña|Itsas Ingeniaritza|marino,mantind
aer|Piloto de Aviación Comercial y Operaciones Aéreas|Pilot d'Aviació Comercial i Operacions Aèries|Piloto de Aviación Comercial e Operacións Aéreas|Abiazio Komertzialeko Pilotua eta Aireko Eragiketak|piloto
aer|Ingeniería de Sistemas de Defensa|Enginyeria de Sistemes de Defensa|Enxeñaría de Sistemas de Defensa|Defentsa Sistemen Ingeniaritza|militar,ingelec
aer|Ingeniería en Vehículos Aeroespaciales|Enginyeria en Vehicles Aeroespacials|Enxeñaría en Vehículos Aeroespaciais|Aeroespazio Ibilgailuen Ingeniaritza|ingaero
aer|Ingeniería Marítima|Enginyeria Marítima|Enxeñaría Marítima|Ingeniaritza Maritimoa|ingnaval,marino
med|Medicina|Medicina|Medicina|Medikuntza|medico,cirujano,inv
med|Odontología|Odontologia|Odontoloxía|Odontologia|odonto
med|Podología|Podologia|Podoloxía|Podologia|podol
med|Ciencias Biomédicas|Ciències Biomèdiques|Ciencias Biomédicas|Zientzia Biomedikoak|inv,tlab
enf|Enfermería|Infermeria|Enfermaría|Erizaintza|enferm,edusan
enf|Fisioterapia|Fisioteràpia|Fisioterapia|Fisioterapia|fisio
enf|Terapia Ocupacional|Teràpia Ocupacional|Terapia Ocupacional|Terapia Okupazionala|terocup
enf|Logopedia|Logopèdia|Logopedia|Logopedia|logop
enf|Óptica y Optometría Clínica|Òptica i Optometria Clínica|Óptica e Optometría Clínica|Optika eta Optometria Klinikoa|optico
enf|Paramedicina|Paramedicina|Paramedicina|Paramedikuntza|enferm,bombero
psi|Psicología|Psicologia|Psicoloxía|Psikologia|psico,orient
psi|Neurociencia|Neurociència|Neurociencia|Neurozientzia|psico,inv
far|Farmacia|Farmàcia|Farmacia|Farmazia|farmac,tlab
far|Nutrición Humana y Dietética|Nutrició Humana i Dietètica|Nutrición Humana e Dietética|Giza Nutrizioa eta Dietetika|nutri
far|Veterinaria|Veterinària|Veterinaria|Albaitaritza|veter
far|Ciencias Gastronómicas y Nutrición|Ciències Gastronòmiques i Nutrició|Ciencias Gastronómicas e Nutrición|Zientzia Gastronomikoak eta Nutrizioa|nutri,cocinero
far|Tecnología Farmacéutica|Tecnologia Farmacèutica|Tecnoloxía Farmacéutica|Farmazia Teknologia|farmac,quimico
far|Ciencia y Salud Animal|Ciència i Salut Animal|Ciencia e Saúde Animal|Animalien Zientzia eta Osasuna|veter,biologo
"""

# More degrees, numbered after the ones above so that their numbers (and everything drawn
# for them) stay as they are. Each is given the universities that teach it under that name
# ("sub-area | cas | val | gal | eus | profession keys | lines of "lugar"").
MORE_DEGREES = """
his|Geografía e Historia|Geografia i Història|Xeografía e Historia|Geografia eta Historia|historia,geograf,profesor|62
his|Geografía|Geografia|Xeografía|Geografia|geograf,ambient|35,40
hum|Ciencias de la Antigüedad|Ciències de l'Antiguitat|Ciencias da Antigüidade|Antzinateko Zientziak|historia,arqueol,filologo|35,36
len|Literatura General y Comparada|Literatura General i Comparada|Literatura Xeral e Comparada|Literatura Orokorra eta Konparatua|filologo,period,docum|56
len|Estudios Hebreos y Arameos|Estudis Hebreus i Arameus|Estudos Hebreos e Arameos|Hebreera eta Arameera Ikasketak|filologo,traduct,historia|56
len|Estudios de Asia y África: Árabe, Chino y Japonés|Estudis d'Àsia i Àfrica: Àrab, Xinés i Japonés|Estudos de Asia e África: Árabe, Chinés e Xaponés|Asia eta Afrika: Arabiera, Txinera eta Japoniera|traduct,comext|57
len|Lenguas Modernas y Traducción|Llengües Modernes i Traducció|Linguas Modernas e Tradución|Hizkuntza Modernoak eta Itzulpengintza|traduct,filologo|60
len|Lenguas Aplicadas|Llengües Aplicades|Linguas Aplicadas|Hizkuntza Aplikatuak|traduct,commun|39
len|Lengua de Signos Española y Comunidad Sorda|Llengua de Signes Espanyola i Comunitat Sorda|Lingua de Signos Española e Comunidade Xorda|Espainiako Zeinu Hizkuntza eta Gor Komunitatea|traduct|61
len|Estudios Catalanes y Occitanos|Estudis Catalans i Occitans|Estudos Cataláns e Occitanos|Katalan eta Okzitaniar Ikasketak|filologo,profesor|35
len|Español: Lengua y Literatura|Espanyol: Llengua i Literatura|Español: Lingua e Literatura|Espainiera: Hizkuntza eta Literatura|filologo,profesor,period|56
len|Traducción y Mediación Interlingüística|Traducció i Mediació Interlingüística|Tradución e Mediación Interlingüística|Itzulpengintza eta Hizkuntza arteko Bitartekaritza|traduct|66
len|Estudios Portugueses y Brasileños|Estudis Portuguesos i Brasilers|Estudos Portugueses e Brasileiros|Portugaldar eta Brasildar Ikasketak|filologo,traduct|28
hum|Humanidades: Estudios Interculturales|Humanitats: Estudis Interculturals|Humanidades: Estudos Interculturais|Giza Zientziak: Kulturarteko Ikasketak|gestcult,animsoc|71
art|Artes Visuales y Danza|Arts Visuals i Dansa|Artes Visuais e Danza|Ikus Arteak eta Dantza|bailarin,artista|61
art|Diseño Integral y Gestión de la Imagen|Disseny Integral i Gestió de la Imatge|Deseño Integral e Xestión da Imaxe|Diseinu Integrala eta Irudiaren Kudeaketa|disgraf,market|61
art|Diseño y Creación Digital|Disseny i Creació Digitals|Deseño e Creación Dixital|Diseinua eta Sorkuntza Digitala|disgraf,videojue|43
art|Multimedia|Multimèdia|Multimedia|Multimedia|videojue,disgraf,programa|43
fis|Matemáticas y Estadística|Matemàtiques i Estadística|Matemáticas e Estatística|Matematika eta Estatistika|matem,estadis,datos|56
vid|Ciencias Experimentales|Ciències Experimentals|Ciencias Experimentais|Zientzia Esperimentalak|inv,profesor,tlab|61
vid|Bioquímica y Ciencias Biomédicas|Bioquímica i Ciències Biomèdiques|Bioquímica e Ciencias Biomédicas|Biokimika eta Zientzia Biomedikoak|inv,tlab,biotec|66
tie|Geografía y Medio Ambiente|Geografia i Medi Ambient|Xeografía e Medio Ambiente|Geografia eta Ingurumena|geograf,ambient|66
fis|Ciencia de Datos Aplicada|Ciència de Dades Aplicada|Ciencia de Datos Aplicada|Datu Zientzia Aplikatua|datos,estadis|43
tic|Ciencia e Ingeniería de Datos|Ciència i Enginyeria de Dades|Ciencia e Enxeñaría de Datos|Datuen Zientzia eta Ingeniaritza|datos,programa|37,59
eco|Marketing|Màrqueting|Márketing|Marketina|market,comerc,publi|61,97,104,108
eco|Empresa y Tecnología|Empresa i Tecnologia|Empresa e Tecnoloxía|Enpresa eta Teknologia|gerente,sistemas|36
eco|Economía y Negocios Internacionales|Economia i Negocis Internacionals|Economía e Negocios Internacionais|Ekonomia eta Nazioarteko Negozioak|comext,economis|60
eco|Comercio Internacional|Comerç Internacional|Comercio Internacional|Nazioarteko Merkataritza|comext,logist|26
eco|Estadística y Empresa|Estadística i Empresa|Estatística e Empresa|Estatistika eta Enpresa|estadis,economis|6
eco|Marketing y Comunidades Digitales|Màrqueting i Comunitats Digitals|Márketing e Comunidades Dixitais|Marketina eta Komunitate Digitalak|market,commun|39
eco|Negocios y Marketing Internacionales|Negocis i Màrqueting Internacionals|Negocios e Márketing Internacionais|Nazioarteko Negozioak eta Marketina|comext,market|39
der|Ciencia Política y Gestión Pública|Ciència Política i Gestió Pública|Ciencia Política e Xestión Pública|Zientzia Politikoa eta Kudeaketa Publikoa|politol,funcion|36,73
der|Criminología y Seguridad|Criminologia i Seguretat|Criminoloxía e Seguridade|Kriminologia eta Segurtasuna|criminol,policia|2
soc|Prevención y Seguridad Integral|Prevenció i Seguretat Integral|Prevención e Seguridade Integral|Prebentzioa eta Segurtasun Integrala|prevenc,bombero|36
der|Estudios Internacionales|Estudis Internacionals|Estudos Internacionais|Nazioarteko Ikasketak|politol,comext|59
com|Medios Audiovisuales|Mitjans Audiovisuals|Medios Audiovisuais|Ikus-entzunezko Hedabideak|audiov,sonido|37
tur|Ciencias Culinarias y Gastronómicas|Ciències Culinàries i Gastronòmiques|Ciencias Culinarias e Gastronómicas|Sukaldaritza eta Gastronomia Zientziak|cocinero,tecalim|35
soc|Relaciones Laborales y Empleo|Relacions Laborals i Ocupació|Relacións Laborais e Emprego|Lan Harremanak eta Enplegua|rrhh,gradsoc|66
ind|Ingeniería Electromecánica|Enginyeria Electromecànica|Enxeñaría Electromecánica|Ingeniaritza Elektromekanikoa|ingmec,ingelec|98
ind|Ingeniería de la Salud|Enginyeria de la Salut|Enxeñaría da Saúde|Osasun Ingeniaritza|ingelec,programa,inv|8,9,25
tic|Ingeniería Informática del Software|Enginyeria Informàtica del Programari|Enxeñaría Informática do Software|Softwarearen Informatika Ingeniaritza|programa,sistemas|9,14
tic|Inteligencia Artificial|Intel·ligència Artificial|Intelixencia Artificial|Adimen Artifiziala|datos,programa|37,48,50,52
tic|Tecnologías Interactivas|Tecnologies Interactives|Tecnoloxías Interactivas|Teknologia Interaktiboak|videojue,programa|69
tic|Ingeniería de Sistemas Electrónicos|Enginyeria de Sistemes Electrònics|Enxeñaría de Sistemas Electrónicos|Sistema Elektronikoen Ingeniaritza|telecos,ingelec|8,58
tic|Ingeniería Electrónica de Comunicaciones|Enginyeria Electrònica de Comunicacions|Enxeñaría Electrónica de Comunicacións|Komunikazio Elektronikaren Ingeniaritza|telecos,ingelec|56,60
tic|Ingeniería de Sistemas TIC|Enginyeria de Sistemes TIC|Enxeñaría de Sistemas TIC|IKT Sistemen Ingeniaritza|sistemas,telecos|37
civ|Ingeniería Civil y Territorial|Enginyeria Civil i Territorial|Enxeñaría Civil e Territorial|Ingeniaritza Zibila eta Lurraldekoa|ingcivil,topog|58
civ|Ingeniería de Tecnologías Ambientales|Enginyeria de Tecnologies Ambientals|Enxeñaría de Tecnoloxías Ambientais|Ingurumen Teknologien Ingeniaritza|ambient,agua|58
agr|Ingeniería Agroambiental|Enginyeria Agroambiental|Enxeñaría Agroambiental|Nekazaritza eta Ingurumen Ingeniaritza|agronom,ambient|58
agr|Ingeniería del Medio Natural|Enginyeria del Medi Natural|Enxeñaría do Medio Natural|Ingurune Naturalaren Ingeniaritza|forestal,ambient|58
agr|Ingeniería Agroalimentaria y del Medio Rural|Enginyeria Agroalimentària i del Medi Rural|Enxeñaría Agroalimentaria e do Medio Rural|Elikagaien eta Landa Ingurunearen Ingeniaritza|agronom,tecalim|1,3,67
agr|Ingeniería Alimentaria|Enginyeria Alimentària|Enxeñaría Alimentaria|Elikagaien Ingeniaritza|tecalim,ingind|58
agr|Ingeniería de Sistemas Biológicos|Enginyeria de Sistemes Biològics|Enxeñaría de Sistemas Biolóxicos|Sistema Biologikoen Ingeniaritza|biotec,ingind|37
aer|Ingeniería de Sistemas Aeroespaciales|Enginyeria de Sistemes Aeroespacials|Enxeñaría de Sistemas Aeroespaciais|Aeroespazio Sistemen Ingeniaritza|ingaero|37
aer|Ingeniería en Tecnologías Aeroespaciales|Enginyeria en Tecnologies Aeroespacials|Enxeñaría en Tecnoloxías Aeroespaciais|Aeroespazio Teknologien Ingeniaritza|ingaero,ingmec|38
aer|Arquitectura Naval|Arquitectura Naval|Arquitectura Naval|Itsas Arkitektura|ingnaval,marino|58
aer|Ingeniería Aeroespacial en Aeronavegación|Enginyeria Aeroespacial en Aeronavegació|Enxeñaría Aeroespacial en Aeronavegación|Aeroespazio Ingeniaritza Aeronabigazioan|ingaero,piloto|61
arq|Estudios de Arquitectura|Estudis d'Arquitectura|Estudos de Arquitectura|Arkitektura Ikasketak|arquitec|37
arq|Edificación|Edificació|Edificación|Eraikuntza|apareja,prevenc|4,58
med|Biomedicina Básica y Experimental|Biomedicina Bàsica i Experimental|Biomedicina Básica e Experimental|Oinarrizko eta Esperimentazio Biomedikuntza|inv,tlab|9
ind|Ingeniería en Diseño Mecánico|Enginyeria en Disseny Mecànic|Enxeñaría en Deseño Mecánico|Diseinu Mekanikoaren Ingeniaritza|ingmec,delinea|65
vid|Bioquímica y Biología Molecular|Bioquímica i Biologia Molecular|Bioquímica e Bioloxía Molecular|Biokimika eta Biologia Molekularra|inv,tlab,biotec|73
der|Criminología y Políticas Públicas de Prevención|Criminologia i Polítiques Públiques de Prevenció|Criminoloxía e Políticas Públicas de Prevención|Kriminologia eta Prebentzio Politika Publikoak|criminol,funcion|39
com|Comunicación Cultural|Comunicació Cultural|Comunicación Cultural|Kultura Komunikazioa|commun,gestcult|40
art|Artes y Diseño|Arts i Disseny|Artes e Deseño|Arteak eta Diseinua|disgraf,artista|36
tic|Ingeniería Informática de Servicios y Aplicaciones|Enginyeria Informàtica de Serveis i Aplicacions|Enxeñaría Informática de Servizos e Aplicacións|Zerbitzu eta Aplikazioen Informatika Ingeniaritza|programa,sistemas|33
agr|Ingeniería Forestal: Industrias Forestales|Enginyeria Forestal: Indústries Forestals|Enxeñaría Forestal: Industrias Forestais|Baso Ingeniaritza: Baso Industriak|forestal|58
agr|Ingeniería Agraria y Alimentaria|Enginyeria Agrària i Alimentària|Enxeñaría Agraria e Alimentaria|Nekazaritza eta Elikagaien Ingeniaritza|agronom,tecalim|41
agr|Ingeniería Agrícola y del Medio Rural|Enginyeria Agrícola i del Medi Rural|Enxeñaría Agrícola e do Medio Rural|Nekazaritza eta Landa Ingurunearen Ingeniaritza|agronom,agricult|32
agr|Ingeniería Forestal|Enginyeria Forestal|Enxeñaría Forestal|Baso Ingeniaritza|forestal,ambient|41
art|Conservación y Restauración del Patrimonio Cultural|Conservació i Restauració del Patrimoni Cultural|Conservación e Restauración do Patrimonio Cultural|Kultura Ondarearen Kontserbazioa eta Zaharberritzea|restaur,gestcult|56
fis|Matemáticas e Informática|Matemàtiques i Informàtica|Matemáticas e Informática|Matematika eta Informatika|matem,programa|58
tur|Ciencias del Deporte|Ciències de l'Esport|Ciencias do Deporte|Kirol Zientziak|entrena,monitor,profesor|45
len|Estudios Semíticos e Islámicos|Estudis Semítics i Islàmics|Estudos Semíticos e Islámicos|Ikasketa Semitikoak eta Islamiarrak|traduct,filologo,historia|56
len|Lenguas y Literaturas Modernas|Llengües i Literatures Modernes|Linguas e Literaturas Modernas|Hizkuntza eta Literatura Modernoak|filologo,traduct,profesor|35
len|Lengua y Literatura Españolas|Llengua i Literatura Espanyoles|Lingua e Literatura Españolas|Espainiar Hizkuntza eta Literatura|filologo,profesor,period|62
len|Lengua y Literatura Catalanas|Llengua i Literatura Catalanes|Lingua e Literatura Catalás|Katalan Hizkuntza eta Literatura|filologo,profesor|35,36
len|Lengua y Literatura Gallegas|Llengua i Literatura Gallegues|Lingua e Literatura Galegas|Galiziar Hizkuntza eta Literatura|filologo,profesor|50
arq|Arquitectura|Arquitectura|Arquitectura|Arkitektura|arquitec,disint|99,100,112
civ|Ingeniería Geomática|Enginyeria Geomàtica|Enxeñaría Xeomática|Ingeniaritza Geomatikoa|topog,geograf|58
aer|Ingeniería en Propulsión y Servicios del Buque|Enginyeria en Propulsió i Serveis del Vaixell|Enxeñaría en Propulsión e Servizos do Buque|Itsasontzi Propultsio eta Zerbitzuen Ingeniaritza|marino,mantind|49
ind|Ingeniería Electrónica, Robótica y Mecatrónica|Enginyeria Electrònica, Robòtica i Mecatrònica|Enxeñaría Electrónica, Robótica e Mecatrónica|Ingeniaritza Elektronikoa, Robotika eta Mekatronika|automat,ingelec|8
tic|Desarrollo de Videojuegos|Desenvolupament de Videojocs|Desenvolvemento de Videoxogos|Bideo-jokoen Garapena|videojue,programa|56
fis|Matemática Aplicada y Computación|Matemàtica Aplicada i Computació|Matemática Aplicada e Computación|Matematika Aplikatua eta Konputazioa|matem,programa,datos|59
hum|Estudios Clásicos|Estudis Clàssics|Estudos Clásicos|Ikasketa Klasikoak|filologo,profesor,historia|11,35
hum|Gestión de la Información y Contenidos Digitales|Gestió de la Informació i Continguts Digitals|Xestión da Información e Contidos Dixitais|Informazioaren eta Eduki Digitalen Kudeaketa|docum,commun|59
art|Diseño y Tecnologías Creativas|Disseny i Tecnologies Creatives|Deseño e Tecnoloxías Creativas|Diseinua eta Sormen Teknologiak|disgraf,disint,videojue|67
tur|Ciencias Gastronómicas|Ciències Gastronòmiques|Ciencias Gastronómicas|Zientzia Gastronomikoak|cocinero,tecalim,nutri|66
ind|Ingeniería del Automóvil|Enginyeria de l'Automòbil|Enxeñaría do Automóbil|Automobilaren Ingeniaritza|ingmec,ingind|100
fis|Estadística Aplicada|Estadística Aplicada|Estatística Aplicada|Estatistika Aplikatua|estadis,datos|56
arq|Ciencia y Tecnología de Edificación|Ciència i Tecnologia d'Edificació|Ciencia e Tecnoloxía de Edificación|Eraikuntzaren Zientzia eta Teknologia|apareja,prevenc|58
his|Musicología|Musicologia|Musicoloxía|Musikologia|musico,historia,docum|4,14,28,31,36,56,97
"""
