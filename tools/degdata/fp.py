# Professional families, family groups and higher-level vocational titles (Técnico
# Superior) with their professional modules. Title names and modules are real; which
# professions and itineraries each title points to is illustrative.

FAMILIES = [
    ("Actividades Físicas y Deportivas", "Activitats Físiques i Esportives", "Actividades Físicas e Deportivas", "Jarduera Fisikoak eta Kirolak"),
    ("Administración y Gestión", "Administració i Gestió", "Administración e Xestión", "Administrazioa eta Kudeaketa"),
    ("Agraria", "Agrària", "Agraria", "Nekazaritza"),
    ("Artes Gráficas", "Arts Gràfiques", "Artes Gráficas", "Arte Grafikoak"),
    ("Artes y Artesanías", "Arts i Artesanies", "Artes e Artesanías", "Arteak eta Artisautza"),
    ("Comercio y Marketing", "Comerç i Màrqueting", "Comercio e Márketing", "Merkataritza eta Marketina"),
    ("Edificación y Obra Civil", "Edificació i Obra Civil", "Edificación e Obra Civil", "Eraikuntza eta Obra Zibila"),
    ("Electricidad y Electrónica", "Electricitat i Electrònica", "Electricidade e Electrónica", "Elektrizitatea eta Elektronika"),
    ("Energía y Agua", "Energia i Aigua", "Enerxía e Auga", "Energia eta Ura"),
    ("Fabricación Mecánica", "Fabricació Mecànica", "Fabricación Mecánica", "Fabrikazio Mekanikoa"),
    ("Hostelería y Turismo", "Hostaleria i Turisme", "Hostalaría e Turismo", "Ostalaritza eta Turismoa"),
    ("Imagen Personal", "Imatge Personal", "Imaxe Persoal", "Irudi Pertsonala"),
    ("Imagen y Sonido", "Imatge i So", "Imaxe e Son", "Irudia eta Soinua"),
    ("Industrias Alimentarias", "Indústries Alimentàries", "Industrias Alimentarias", "Elikagaien Industriak"),
    ("Industrias Extractivas", "Indústries Extractives", "Industrias Extractivas", "Erauzte Industriak"),
    ("Informática y Comunicaciones", "Informàtica i Comunicacions", "Informática e Comunicacións", "Informatika eta Komunikazioak"),
    ("Instalación y Mantenimiento", "Instal·lació i Manteniment", "Instalación e Mantemento", "Instalazioa eta Mantentze-lanak"),
    ("Madera, Mueble y Corcho", "Fusta, Moble i Suro", "Madeira, Moble e Cortiza", "Zura, Altzaria eta Kortxoa"),
    ("Marítimo-Pesquera", "Maritimopesquera", "Marítimo-Pesqueira", "Itsasoa eta Arrantza"),
    ("Química", "Química", "Química", "Kimika"),
    ("Sanidad", "Sanitat", "Sanidade", "Osasungintza"),
    ("Seguridad y Medio Ambiente", "Seguretat i Medi Ambient", "Seguridade e Medio Ambiente", "Segurtasuna eta Ingurumena"),
    ("Servicios Socioculturales y a la Comunidad", "Serveis Socioculturals i a la Comunitat", "Servizos Socioculturais e á Comunidade", "Gizarte eta Kultura Zerbitzuak"),
    ("Textil, Confección y Piel", "Tèxtil, Confecció i Pell", "Téxtil, Confección e Pel", "Ehungintza, Jantzigintza eta Larrugintza"),
    ("Transporte y Mantenimiento de Vehículos", "Transport i Manteniment de Vehicles", "Transporte e Mantemento de Vehículos", "Garraioa eta Ibilgailuen Mantentze-lanak"),
    ("Vidrio y Cerámica", "Vidre i Ceràmica", "Vidro e Cerámica", "Beira eta Zeramika"),
]

# Family groups: three family numbers each (0 = none), names in four languages.
# The groups of the basic-level window ("familias" lines 40-48), in the order of the group
# icons it draws: environment, office, scissors, electricity, vehicles, wheat, gear, flask,
# hammer.
GROUPS = [
    ((23, 22, 0), ("Servicios a la comunidad y seguridad", "Serveis a la comunitat i seguretat", "Servizos á comunidade e seguridade", "Komunitate zerbitzuak eta segurtasuna")),
    ((2, 6, 11), ("Administración, comercio y turismo", "Administració, comerç i turisme", "Administración, comercio e turismo", "Administrazioa, merkataritza eta turismoa")),
    ((21, 12, 1), ("Salud, imagen personal y deporte", "Salut, imatge personal i esport", "Saúde, imaxe persoal e deporte", "Osasuna, irudi pertsonala eta kirola")),
    ((16, 8, 13), ("Informática, electricidad e imagen", "Informàtica, electricitat i imatge", "Informática, electricidade e imaxe", "Informatika, elektrizitatea eta irudia")),
    ((25, 24, 15), ("Transporte, textil y extractivas", "Transport, tèxtil i extractives", "Transporte, téxtil e extractivas", "Garraioa, ehungintza eta erauzketa")),
    ((3, 14, 19), ("Agraria, alimentación y mar", "Agrària, alimentació i mar", "Agraria, alimentación e mar", "Nekazaritza, elikadura eta itsasoa")),
    ((10, 17, 20), ("Industria, mantenimiento y química", "Indústria, manteniment i química", "Industria, mantemento e química", "Industria, mantentze-lanak eta kimika")),
    ((5, 4, 26), ("Artes, artes gráficas y cerámica", "Arts, arts gràfiques i ceràmica", "Artes, artes gráficas e cerámica", "Arteak, arte grafikoak eta zeramika")),
    ((7, 18, 9), ("Construcción, madera y energía", "Construcció, fusta i energia", "Construción, madeira e enerxía", "Eraikuntza, zura eta energia")),
]

# The same families grouped for the title windows ("familias" lines 30-38), in the order of
# the group icons those windows draw: environment, office, maintenance, computing, machining,
# arts, food, health, chemistry. Group 1 also offers the specialisation courses and group 6
# the arts and sports divisions.
TITLE_GROUPS = [
    ((22, 23, 1), ("Medio ambiente, comunidad y deporte", "Medi ambient, comunitat i esport", "Medio ambiente, comunidade e deporte", "Ingurumena, komunitatea eta kirola")),
    GROUPS[1],
    ((17, 25, 15), ("Instalaciones, vehículos y extractivas", "Instal·lacions, vehicles i extractives", "Instalacións, vehículos e extractivas", "Instalazioak, ibilgailuak eta erauzketa")),
    GROUPS[3],
    ((10, 7, 18), ("Fabricación, construcción y madera", "Fabricació, construcció i fusta", "Fabricación, construción e madeira", "Fabrikazioa, eraikuntza eta zura")),
    GROUPS[7],
    GROUPS[5],
    ((21, 12, 0), ("Salud e imagen personal", "Salut i imatge personal", "Saúde e imaxe persoal", "Osasuna eta irudi pertsonala")),
    ((20, 9, 24), ("Química, energía y textil", "Química, energia i tèxtil", "Química, enerxía e téxtil", "Kimika, energia eta ehungintza")),
]

# Requirement lines of "reqfp" (cas, val, gal, eus); titles name them by line number.
REQUIREMENTS = [
    ("-Acceso directo", "-Accés directe", "-Acceso directo", "-Sarbide zuzena"),
    ("Título de Bachiller (cualquier modalidad)", "Títol de Batxiller (qualsevol modalitat)", "Título de Bacharel (calquera modalidade)", "Batxilergoko titulua (edozein modalitate)"),
    ("Título de Técnico (grado medio de FP)", "Títol de Tècnic (grau mitjà d'FP)", "Título de Técnico (grao medio de FP)", "Teknikari titulua (LHko erdi-maila)"),
    ("Título de Técnico Superior o equivalente", "Títol de Tècnic Superior o equivalent", "Título de Técnico Superior ou equivalente", "Goi-mailako Teknikari titulua edo baliokidea"),
    ("Título universitario", "Títol universitari", "Título universitario", "Unibertsitateko titulua"),
    ("-Acceso mediante prueba", "-Accés mitjançant prova", "-Acceso mediante proba", "-Sarbidea proba bidez"),
    ("Prueba de acceso a grado superior (19 años cumplidos)", "Prova d'accés a grau superior (19 anys complits)", "Proba de acceso a grao superior (19 anos cumpridos)", "Goi-mailarako sarbide proba (19 urte beteta)"),
    ("Prueba de acceso a la universidad para mayores de 25", "Prova d'accés a la universitat per a majors de 25", "Proba de acceso á universidade para maiores de 25", "25 urtetik gorakoen unibertsitate sarbide proba"),
    ("-Duración y modalidades", "-Durada i modalitats", "-Duración e modalidades", "-Iraupena eta modalitateak"),
    ("2.000 horas en dos cursos académicos", "2.000 hores en dos cursos acadèmics", "2.000 horas en dous cursos académicos", "2.000 ordu bi ikasturtetan"),
    ("Modalidad presencial y a distancia según centros", "Modalitat presencial i a distància segons centres", "Modalidade presencial e a distancia segundo centros", "Ikastegiaren arabera, aurrez aurre eta urrutitik"),
    ("Formación en empresa a lo largo de los dos cursos", "Formació en empresa al llarg dels dos cursos", "Formación en empresa ao longo dos dous cursos", "Prestakuntza enpresan bi ikasturteetan zehar"),
    ("Oferta bilingüe o dual en algunos centros", "Oferta bilingüe o dual en alguns centres", "Oferta bilingüe ou dual nalgúns centros", "Eskaintza elebiduna edo duala zenbait ikastegitan"),
    ("-Continuación de estudios", "-Continuació d'estudis", "-Continuación de estudos", "-Ikasketekin jarraitzea"),
    ("Acceso a grados universitarios con convalidaciones", "Accés a graus universitaris amb convalidacions", "Acceso a graos universitarios con validacións", "Unibertsitateko graduetarako sarbidea, baliozkotzeekin"),
    ("Cursos de especialización de grado superior", "Cursos d'especialització de grau superior", "Cursos de especialización de grao superior", "Goi-mailako espezializazio ikastaroak"),
    ("Otros ciclos de grado superior (convalidaciones)", "Altres cicles de grau superior (convalidacions)", "Outros ciclos de grao superior (validacións)", "Goi-mailako beste ziklo batzuk (baliozkotzeak)"),
    ("-Recomendaciones", "-Recomanacions", "-Recomendacións", "-Gomendioak"),
    ("Bachillerato de Ciencias y Tecnología recomendado", "Batxillerat de Ciències i Tecnologia recomanat", "Bacharelato de Ciencias e Tecnoloxía recomendado", "Zientzia eta Teknologia Batxilergoa gomendatua"),
    ("Bachillerato de Artes recomendado", "Batxillerat d'Arts recomanat", "Bacharelato de Artes recomendado", "Arteetako Batxilergoa gomendatua"),
    ("Bachillerato de Humanidades y CC. Sociales recomendado", "Batxillerat d'Humanitats i CC. Socials recomanat", "Bacharelato de Humanidades e CC. Sociais recomendado", "Humanitate eta Gizarte Zientzien Batx. gomendatua"),
    ("Prueba específica de acceso (aptitud artística)", "Prova específica d'accés (aptitud artística)", "Proba específica de acceso (aptitude artística)", "Sarbide proba espezifikoa (gaitasun artistikoa)"),
    ("Prueba específica de acceso (aptitud física)", "Prova específica d'accés (aptitud física)", "Proba específica de acceso (aptitude física)", "Sarbide proba espezifikoa (gaitasun fisikoa)"),
    ("Título de Técnico Deportivo de la misma modalidad", "Títol de Tècnic Esportiu de la mateixa modalitat", "Título de Técnico Deportivo da mesma modalidade", "Modalitate bereko Kirol Teknikari titulua"),
    ("Duración: entre 500 y 720 horas (un curso)", "Durada: entre 500 i 720 hores (un curs)", "Duración: entre 500 e 720 horas (un curso)", "Iraupena: 500 eta 720 ordu artean (ikasturte bat)"),
    ("Requiere un título de Técnico Superior relacionado", "Requereix un títol de Tècnic Superior relacionat", "Require un título de Técnico Superior relacionado", "Lotutako Goi-mailako Teknikari titulua behar da"),
    ("Conocimientos de inglés recomendados", "Coneixements d'anglés recomanats", "Coñecementos de inglés recomendados", "Ingeles ezagutza gomendatua"),
    ("Certificado médico de aptitud", "Certificat mèdic d'aptitud", "Certificado médico de aptitude", "Gaitasun ziurtagiri medikoa"),
    ("Carné de conducir recomendado", "Carnet de conduir recomanat", "Carné de conducir recomendado", "Gidabaimena gomendatua"),
    ("Duración: 750 horas (enseñanzas deportivas)", "Durada: 750 hores (ensenyaments esportius)", "Duración: 750 horas (ensinanzas deportivas)", "Iraupena: 750 ordu (kirol irakaskuntzak)"),
]

COMMON_MODULES = [
    "Itinerario personal para la empleabilidad I",
    "Itinerario personal para la empleabilidad II",
    "Digitalización aplicada a los sectores productivos",
    "Sostenibilidad aplicada al sistema productivo",
    "Inglés profesional",
    "Proyecto intermodular",
    "Formación en empresa u organismo equiparado",
]

# Higher titles: family -> list of (cas, val, gal, eus, profession keys, itineraries,
# extra requirement line, modules "a;b;c").
T = {}
T[1] = [
    ("Acondicionamiento Físico", "Condicionament Físic", "Acondicionamento Físico", "Egokitze Fisikoa", "monitor,entrena", (11, 3), 23,
     "Valoración de la condición física e intervención;Actividades básicas de acondicionamiento físico;Fitness en sala de entrenamiento polivalente;Acondicionamiento físico con soporte musical;Control postural, bienestar y mantenimiento funcional;Habilidades sociales y dirección de equipos;Primeros auxilios y socorrismo acuático"),
    ("Enseñanza y Animación Sociodeportiva", "Ensenyament i Animació Socioesportiva", "Ensino e Animación Sociodeportiva", "Kirol eta Gizarte Animazioa eta Irakaskuntza", "monitor,animsoc", (11, 7), 23,
     "Juegos y actividades físico-recreativas para la animación;Actividades físico-deportivas individuales;Actividades físico-deportivas de equipo;Actividades físico-deportivas de implementos;Dinamización grupal;Metodología de la enseñanza físico-deportiva;Actividades físico-deportivas para la inclusión social"),
]
T[2] = [
    ("Administración y Finanzas", "Administració i Finances", "Administración e Finanzas", "Administrazioa eta Finantzak", "admin,contable,banca", (5, 13), 21,
     "Gestión de la documentación jurídica y empresarial;Recursos humanos y responsabilidad social corporativa;Ofimática y proceso de la información;Proceso integral de la actividad comercial;Comunicación y atención al cliente;Gestión de recursos humanos;Gestión financiera;Contabilidad y fiscalidad;Gestión logística y comercial;Simulación empresarial"),
    ("Asistencia a la Dirección", "Assistència a la Direcció", "Asistencia á Dirección", "Zuzendaritzarako Laguntza", "secret,admin", (5, 13), 27,
     "Gestión de la documentación jurídica y empresarial;Recursos humanos y responsabilidad social corporativa;Ofimática y proceso de la información;Proceso integral de la actividad comercial;Comunicación y atención al cliente;Organización de eventos empresariales;Gestión avanzada de la información;Protocolo empresarial;Segunda lengua extranjera"),
]
T[3] = [
    ("Gestión Forestal y del Medio Natural", "Gestió Forestal i del Medi Natural", "Xestión Forestal e do Medio Natural", "Basoen eta Natura Ingurunearen Kudeaketa", "forestec,agforest,ambient", (1, 12), 19,
     "Botánica agronómica;Fitopatología;Topografía agraria;Maquinaria e instalaciones agroforestales;Gestión de los aprovechamientos del medio forestal;Gestión de montes;Gestión y organización del vivero forestal;Defensa contra incendios forestales;Gestión de la conservación del medio natural;Técnicas de educación ambiental"),
    ("Paisajismo y Medio Rural", "Paisatgisme i Medi Rural", "Paisaxismo e Medio Rural", "Paisajismoa eta Landa Ingurunea", "paisaj,agricult", (12, 1), 19,
     "Botánica agronómica;Fitopatología;Gestión y organización del vivero forestal;Topografía agraria;Maquinaria e instalaciones agroforestales;Planificación de cultivos;Gestión de cultivos;Diseño de jardines y restauración del paisaje;Gestión y mantenimiento de jardines"),
    ("Ganadería y Asistencia en Sanidad Animal", "Ramaderia i Assistència en Sanitat Animal", "Gandaría e Asistencia en Sanidade Animal", "Abeltzaintza eta Animalien Osasun Laguntza", "ganad,auxvet", (3, 12), 19,
     "Organización y control de la reproducción y cría;Gestión de la producción animal;Saneamiento ganadero;Asistencia a la atención veterinaria;Bioseguridad;Gestión de centros veterinarios;Sanidad animal;Maquinaria e instalaciones agroforestales"),
]
T[4] = [
    ("Diseño y Gestión de la Producción Gráfica", "Disseny i Gestió de la Producció Gràfica", "Deseño e Xestión da Produción Gráfica", "Ekoizpen Grafikoaren Diseinua eta Kudeaketa", "artgraf,disgraf", (2, 12), 20,
     "Materiales de producción gráfica;Gestión del color;Organización de los procesos de preimpresión digital;Diseño de productos gráficos;Comercialización de productos gráficos;Gestión de la producción en procesos de edición;Gestión de la producción en procesos de impresión;Gestión de la producción en transformados y postimpresión"),
    ("Diseño y Edición de Publicaciones Impresas y Multimedia", "Disseny i Edició de Publicacions Impreses i Multimèdia", "Deseño e Edición de Publicacións Impresas e Multimedia", "Argitalpen Inprimatu eta Multimedien Diseinua eta Edizioa", "disgraf,artgraf", (2, 9), 20,
     "Diseño de productos gráficos;Gestión de la producción en procesos de edición;Generación de elementos multimedia;Diseño estructural de envase y embalaje;Producción editorial;Publicación de productos editoriales multimedia;Gestión del color"),
]
T[5] = [
    ("Artista Fallero y Construcción de Escenografías", "Artista Faller i Construcció d'Escenografies", "Artista Faleiro e Construción de Escenografías", "Falla Artista eta Eszenografia Eraikuntza", "artista,carpint", (2, 12), 20,
     "Dibujo y técnicas gráficas;Modelado y moldeado;Técnicas de construcción de escenografías;Técnicas de pintura y acabados;Diseño de fallas y escenografías;Historia del arte y de las fallas;Proyectos de escenografía"),
]
T[6] = [
    ("Comercio Internacional", "Comerç Internacional", "Comercio Internacional", "Nazioarteko Merkataritza", "comext,logist", (5, 9), 27,
     "Transporte internacional de mercancías;Gestión económica y financiera de la empresa;Logística de almacenamiento;Gestión administrativa del comercio internacional;Sistema de información de mercados;Marketing internacional;Negociación internacional;Financiación internacional;Medios de pago internacionales;Comercio digital internacional"),
    ("Marketing y Publicidad", "Màrqueting i Publicitat", "Márketing e Publicidade", "Marketina eta Publizitatea", "market,tpubli", (5, 9), 21,
     "Gestión económica y financiera de la empresa;Políticas de marketing;Marketing digital;Diseño y elaboración de material de comunicación;Medios y soportes de comunicación;Relaciones públicas y organización de eventos de marketing;Investigación comercial;Trabajo de campo en la investigación comercial;Lanzamiento de productos y servicios;Atención al cliente, consumidor y usuario"),
    ("Transporte y Logística", "Transport i Logística", "Transporte e Loxística", "Garraioa eta Logistika", "logist,comext", (5, 12), 29,
     "Gestión económica y financiera de la empresa;Transporte internacional de mercancías;Logística de almacenamiento;Logística de aprovisionamiento;Gestión administrativa del transporte y la logística;Organización del transporte de viajeros;Organización del transporte de mercancías;Comercialización del transporte y la logística"),
    ("Gestión de Ventas y Espacios Comerciales", "Gestió de Vendes i Espais Comercials", "Xestión de Vendas e Espazos Comerciais", "Salmenten eta Merkataritza Guneen Kudeaketa", "comerc,market", (5, 13), 21,
     "Gestión económica y financiera de la empresa;Políticas de marketing;Escaparatismo y diseño de espacios comerciales;Gestión de productos y promociones en el punto de venta;Organización de equipos de ventas;Técnicas de venta y negociación;Logística de almacenamiento;Marketing digital"),
]
T[7] = [
    ("Proyectos de Edificación", "Projectes d'Edificació", "Proxectos de Edificación", "Eraikuntza Proiektuak", "delinea,medic", (4, 12), 19,
     "Estructuras de construcción;Representaciones de construcción;Mediciones y valoraciones de construcción;Planificación de construcción;Diseño y construcción de edificios;Instalaciones en edificación;Eficiencia energética en edificación;Gestión documental de proyectos de construcción;Modelado de información de la construcción (BIM)"),
    ("Proyectos de Obra Civil", "Projectes d'Obra Civil", "Proxectos de Obra Civil", "Obra Zibileko Proiektuak", "delinea,ttopog", (4, 12), 19,
     "Estructuras de construcción;Representaciones de construcción;Mediciones y valoraciones de construcción;Planificación de construcción;Levantamientos topográficos;Redes y servicios en obra civil;Urbanismo y obra civil;Replanteos de obra civil"),
    ("Organización y Control de Obras de Construcción", "Organització i Control d'Obres de Construcció", "Organización e Control de Obras de Construción", "Eraikuntza Obren Antolaketa eta Kontrola", "albanil,prevenc", (12, 4), 19,
     "Estructuras de construcción;Mediciones y valoraciones de construcción;Planificación de construcción;Replanteos de construcción;Organización de tajos de obra;Control de estructuras de construcción;Control de la ejecución en obras de edificación;Control de ejecución de obra civil;Protección y seguridad en construcción"),
]
T[8] = [
    ("Sistemas Electrotécnicos y Automatizados", "Sistemes Electrotècnics i Automatitzats", "Sistemas Electrotécnicos e Automatizados", "Sistema Elektroteknikoak eta Automatizatuak", "electric,automat", (12, 4), 19,
     "Sistemas y circuitos eléctricos;Procesos en infraestructuras comunes de telecomunicación;Documentación técnica en instalaciones eléctricas;Electrotecnia;Procesos en instalaciones domóticas y automáticas;Técnicas y procesos en instalaciones eléctricas;Configuración de instalaciones eléctricas;Gestión del montaje y mantenimiento de inst. eléctricas"),
    ("Automatización y Robótica Industrial", "Automatització i Robòtica Industrial", "Automatización e Robótica Industrial", "Automatizazio eta Robotika Industriala", "automat,mantind", (4, 12), 19,
     "Sistemas eléctricos, neumáticos e hidráulicos;Sistemas secuenciales programables;Sistemas de medida y regulación;Sistemas de potencia;Documentación técnica;Informática industrial;Sistemas programables avanzados;Robótica industrial;Comunicaciones industriales;Integración de sistemas de automatización industrial"),
    ("Sistemas de Telecomunicaciones e Informáticos", "Sistemes de Telecomunicacions i Informàtics", "Sistemas de Telecomunicacións e Informáticos", "Telekomunikazio eta Informatika Sistemak", "ttelec,sistemas", (4, 12), 19,
     "Configuración de infraestructuras de telecomunicación;Elementos de sistemas de telecomunicaciones;Sistemas informáticos y redes locales;Procesos en infraestructuras de telecomunicaciones;Redes telemáticas;Sistemas de radiocomunicaciones;Sistemas integrados y hogar digital;Sistemas de telefonía fija y móvil;Gestión de proyectos de telecomunicaciones"),
    ("Mantenimiento Electrónico", "Manteniment Electrònic", "Mantemento Electrónico", "Mantentze-lan Elektronikoak", "telectr,mantind", (12, 4), 19,
     "Circuitos electrónicos analógicos;Equipos microprogramables;Mantenimiento de equipos de radiocomunicaciones;Mantenimiento de equipos de voz y datos;Mantenimiento de equipos de electrónica industrial;Mantenimiento de equipos de audio;Mantenimiento de equipos de vídeo;Técnicas y procesos de montaje y mantenimiento de equipos"),
]
T[9] = [
    ("Energías Renovables", "Energies Renovables", "Enerxías Renovables", "Energia Berriztagarriak", "energia,electric", (4, 12), 19,
     "Sistemas eléctricos en centrales;Subestaciones eléctricas;Telecontrol y automatismos;Prevención de riesgos eléctricos;Sistemas de energías renovables;Gestión del montaje de parques eólicos;Operación y mantenimiento de parques eólicos;Montaje y mantenimiento de subestaciones eléctricas;Centrales fotovoltaicas y termosolares"),
    ("Eficiencia Energética y Energía Solar Térmica", "Eficiència Energètica i Energia Solar Tèrmica", "Eficiencia Enerxética e Enerxía Solar Térmica", "Energia Eraginkortasuna eta Eguzki Energia Termikoa", "gestener,energia", (4, 12), 19,
     "Equipos e instalaciones térmicas;Procesos de montaje de instalaciones;Representación gráfica de instalaciones;Eficiencia energética de instalaciones;Certificación energética de edificios;Gestión eficiente del agua en edificación;Configuración de instalaciones solares térmicas;Gestión del montaje de instalaciones solares térmicas;Promoción del uso eficiente de la energía y del agua"),
    ("Gestión del Agua", "Gestió de l'Aigua", "Xestión da Auga", "Uraren Kudeaketa", "agua,ambient", (1, 12), 19,
     "Calidad del agua;Sistemas de abastecimiento de agua;Sistemas de distribución de agua;Sistemas de depuración de aguas residuales;Gestión de redes de saneamiento;Programas de educación ambiental y atención al cliente;Organización del montaje y mantenimiento de redes"),
]
T[10] = [
    ("Diseño en Fabricación Mecánica", "Disseny en Fabricació Mecànica", "Deseño en Fabricación Mecánica", "Fabrikazio Mekanikoko Diseinua", "dismec,delinea", (4, 12), 19,
     "Representación gráfica en fabricación mecánica;Diseño de productos mecánicos;Automatización de la fabricación;Técnicas de fabricación mecánica;Diseño de útiles de procesado de chapa y estampación;Diseño de moldes y modelos de fundición;Diseño de moldes para productos poliméricos;Fabricación aditiva"),
    ("Programación de la Producción en Fabricación Mecánica", "Programació de la Producció en Fabricació Mecànica", "Programación da Produción en Fabricación Mecánica", "Fabrikazio Mekanikoko Ekoizpenaren Programazioa", "cnc,mecaniz", (12, 4), 19,
     "Interpretación gráfica;Definición de procesos de mecanizado, conformado y montaje;Mecanizado por control numérico;Fabricación asistida por ordenador (CAM);Programación de sistemas automáticos de fabricación;Programación de la producción;Ejecución de procesos de fabricación;Verificación de productos"),
    ("Construcciones Metálicas", "Construccions Metàl·liques", "Construcións Metálicas", "Metal Eraikuntzak", "tconmet,mecaniz", (12, 4), 19,
     "Representación gráfica en fabricación mecánica;Diseño de construcciones metálicas;Definición de procesos de construcciones metálicas;Programación de sistemas automáticos de fabricación;Calidad, prevención de riesgos y protección ambiental;Procesos de mecanizado, corte y conformado;Procesos de unión y montaje en construcciones metálicas"),
]
T[11] = [
    ("Dirección de Cocina", "Direcció de Cuina", "Dirección de Cociña", "Sukaldaritza Zuzendaritza", "cocinero,hostel", (13, 12), 28,
     "Control del aprovisionamiento de materias primas;Procesos de preelaboración y conservación en cocina;Elaboraciones de pastelería y repostería en cocina;Procesos de elaboración culinaria;Gestión de la producción en cocina;Gestión de la calidad y seguridad alimentaria;Gastronomía y nutrición;Gestión administrativa y comercial en restauración;Recursos humanos y dirección de equipos en restauración"),
    ("Gestión de Alojamientos Turísticos", "Gestió d'Allotjaments Turístics", "Xestión de Aloxamentos Turísticos", "Turismo Ostatuen Kudeaketa", "recep,turismo", (13, 5), 27,
     "Estructura del mercado turístico;Protocolo y relaciones públicas;Marketing turístico;Dirección de la producción del alojamiento;Recepción y reservas;Gestión del departamento de pisos;Comercialización de eventos;Segunda lengua extranjera;Recursos humanos en el alojamiento"),
    ("Guía, Información y Asistencias Turísticas", "Guia, Informació i Assistències Turístiques", "Guía, Información e Asistencias Turísticas", "Turismo Gida, Informazioa eta Laguntza", "guia,turismo", (13, 9), 27,
     "Estructura del mercado turístico;Protocolo y relaciones públicas;Marketing turístico;Destinos turísticos;Recursos turísticos;Servicios de información turística;Procesos de guía y asistencia turística;Diseño de productos turísticos;Segunda lengua extranjera"),
    ("Agencias de Viajes y Gestión de Eventos", "Agències de Viatges i Gestió d'Esdeveniments", "Axencias de Viaxes e Xestión de Eventos", "Bidaia Agentziak eta Ekitaldien Kudeaketa", "eventos,turismo", (13, 5), 27,
     "Estructura del mercado turístico;Protocolo y relaciones públicas;Marketing turístico;Destinos turísticos;Gestión de productos turísticos;Venta de servicios turísticos;Dirección de entidades de intermediación turística;Segunda lengua extranjera"),
]
T[12] = [
    ("Estética Integral y Bienestar", "Estètica Integral i Benestar", "Estética Integral e Benestar", "Estetika Integrala eta Ongizatea", "estetica", (13, 3), 21,
     "Aparatología estética;Estética hidrotermal;Dermoestética;Masaje estético;Drenaje estético y técnicas por presión;Depilación avanzada;Micropigmentación;Procesos fisiológicos y de higiene en imagen personal;Cosmetología aplicada a la estética y bienestar;Dirección y comercialización"),
    ("Estilismo y Dirección de Peluquería", "Estilisme i Direcció de Perruqueria", "Estilismo e Dirección de Perrucaría", "Ile-apainketa Estilismoa eta Zuzendaritza", "peluq", (13, 2), 20,
     "Estilismo en peluquería;Dirección técnico-artística;Peinados para producciones audiovisuales y de moda;Colorimetría y tratamientos capilares;Estudio de la imagen;Peluquería y estilismo masculino;Procesos fisiológicos y de higiene en imagen personal;Dirección y comercialización"),
    ("Caracterización y Maquillaje Profesional", "Caracterització i Maquillatge Professional", "Caracterización e Maquillaxe Profesional", "Karakterizazioa eta Makillaje Profesionala", "maquill,peluq", (2, 13), 20,
     "Diseño de personajes;Maquillaje de caracterización;Efectos especiales a través del maquillaje;Caracterización de peluquería;Postizos y prótesis;Maquillaje para producciones audiovisuales;Procesos fisiológicos y de higiene en imagen personal"),
]
T[13] = [
    ("Realización de Proyectos Audiovisuales y Espectáculos", "Realització de Projectes Audiovisuals i Espectacles", "Realización de Proxectos Audiovisuais e Espectáculos", "Ikus-entzunezko Proiektuen eta Ikuskizunen Errealizazioa", "audiov,fotog", (2, 9), 20,
     "Planificación de la realización en cine y vídeo;Procesos de realización en cine y vídeo;Planificación de la realización en televisión;Procesos de realización en televisión;Procesos de regiduría de espectáculos y eventos;Medios técnicos audiovisuales y escénicos;Realización del montaje y postproducción de audiovisuales"),
    ("Sonido para Audiovisuales y Espectáculos", "So per a Audiovisuals i Espectacles", "Son para Audiovisuais e Espectáculos", "Ikus-entzunezkoetarako eta Ikuskizunetarako Soinua", "sonido", (2, 4), 20,
     "Planificación de proyectos de sonido;Instalaciones de sonido;Sonido para audiovisuales;Control, edición y mezcla de sonido;Ajustes de sistemas de sonorización;Postproducción de sonido;Electroacústica;Comunicación y expresión sonora"),
    ("Animaciones 3D, Juegos y Entornos Interactivos", "Animacions 3D, Jocs i Entorns Interactius", "Animacións 3D, Xogos e Contornos Interactivos", "3D Animazioak, Jokoak eta Ingurune Interaktiboak", "animad,videojue", (2, 4), 20,
     "Proyectos de animación audiovisual 2D y 3D;Diseño, dibujo y modelado para animación;Animación de elementos 2D y 3D;Color, iluminación y acabados 2D y 3D;Proyectos de juegos y entornos interactivos;Realización de proyectos multimedia interactivos;Desarrollo de entornos interactivos multidispositivo"),
    ("Iluminación, Captación y Tratamiento de Imagen", "Il·luminació, Captació i Tractament d'Imatge", "Iluminación, Captación e Tratamento de Imaxe", "Argiztapena, Irudiaren Jasotzea eta Tratamendua", "fotog,audiov", (2, 9), 20,
     "Planificación de cámara en audiovisuales;Toma de imagen audiovisual;Proyectos de iluminación;Luminotecnia;Proyectos fotográficos;Toma fotográfica;Procesos finales fotográficos;Tratamiento fotográfico digital;Grabación y edición de reportajes audiovisuales"),
]
T[14] = [
    ("Procesos y Calidad en la Industria Alimentaria", "Processos i Qualitat en la Indústria Alimentària", "Procesos e Calidade na Industria Alimentaria", "Elikagaien Industriako Prozesuak eta Kalitatea", "tecalim,tcalid", (1, 12), 19,
     "Tecnología alimentaria;Biotecnología alimentaria;Análisis de alimentos;Nutrición y salud;Gestión de calidad y ambiental en la industria alimentaria;Organización de la producción alimentaria;Procesos integrados en la industria alimentaria;Comercialización y logística en la industria alimentaria;Innovación alimentaria"),
    ("Vitivinicultura", "Vitivinicultura", "Vitivinicultura", "Mahastizaintza eta Ardogintza", "vitivin,bodega", (12, 1), 19,
     "Viticultura;Vinificaciones;Procesos bioquímicos;Estabilización, crianza y envasado;Análisis enológico;Cata y cultura vitivinícola;Comercialización y logística en la industria alimentaria;Gestión de calidad y ambiental en la industria alimentaria"),
]
T[15] = []
T[16] = [
    ("Administración de Sistemas Informáticos en Red", "Administració de Sistemes Informàtics en Xarxa", "Administración de Sistemas Informáticos en Rede", "Sareko Sistema Informatikoen Administrazioa", "sistemas,ciberseg", (4, 1), 19,
     "Implantación de sistemas operativos;Planificación y administración de redes;Fundamentos de hardware;Gestión de bases de datos;Lenguajes de marcas y sistemas de gestión de información;Administración de sistemas operativos;Servicios de red e Internet;Implantación de aplicaciones web;Administración de sistemas gestores de bases de datos;Seguridad y alta disponibilidad"),
    ("Desarrollo de Aplicaciones Multiplataforma", "Desenvolupament d'Aplicacions Multiplataforma", "Desenvolvemento de Aplicacións Multiplataforma", "Plataforma Anitzeko Aplikazioen Garapena", "programa,videojue", (4, 1), 19,
     "Sistemas informáticos;Bases de datos;Programación;Lenguajes de marcas y sistemas de gestión de información;Entornos de desarrollo;Acceso a datos;Desarrollo de interfaces;Programación multimedia y dispositivos móviles;Programación de servicios y procesos;Sistemas de gestión empresarial"),
    ("Desarrollo de Aplicaciones Web", "Desenvolupament d'Aplicacions Web", "Desenvolvemento de Aplicacións Web", "Web Aplikazioen Garapena", "programa,disgraf", (4, 1), 19,
     "Sistemas informáticos;Bases de datos;Programación;Lenguajes de marcas y sistemas de gestión de información;Entornos de desarrollo;Desarrollo web en entorno cliente;Desarrollo web en entorno servidor;Despliegue de aplicaciones web;Diseño de interfaces web"),
]
T[17] = [
    ("Mantenimiento de Instalaciones Térmicas y de Fluidos", "Manteniment d'Instal·lacions Tèrmiques i de Fluids", "Mantemento de Instalacións Térmicas e de Fluídos", "Instalazio Termikoen eta Fluidoen Mantentze-lanak", "mantind,energia", (12, 4), 19,
     "Sistemas eléctricos y automáticos;Equipos e instalaciones térmicas;Procesos de montaje de instalaciones;Representación gráfica de instalaciones;Energías renovables y eficiencia energética;Gestión del montaje, de la calidad y del mantenimiento;Mantenimiento de instalaciones frigoríficas y de clima;Mantenimiento de instalaciones caloríficas y de fluidos"),
    ("Mecatrónica Industrial", "Mecatrònica Industrial", "Mecatrónica Industrial", "Mekatronika Industriala", "mantind,automat", (4, 12), 19,
     "Sistemas mecánicos;Sistemas hidráulicos y neumáticos;Sistemas eléctricos y electrónicos;Elementos de máquinas;Procesos de fabricación;Representación gráfica de sistemas mecatrónicos;Configuración de sistemas mecatrónicos;Procesos y gestión de mantenimiento y calidad;Integración de sistemas;Simulación de sistemas mecatrónicos"),
    ("Desarrollo de Proyectos de Inst. Térmicas y de Fluidos", "Desenvolupament de Projectes d'Inst. Tèrmiques i de Fluids", "Desenv. de Proxectos de Inst. Térmicas e de Fluídos", "Instalazio Termiko eta Fluidoen Proiektuen Garapena", "delinea,energia", (4, 12), 19,
     "Equipos e instalaciones térmicas;Sistemas eléctricos y automáticos;Representación gráfica de instalaciones;Configuración de instalaciones de climatización;Configuración de instalaciones de fluidos;Configuración de instalaciones térmicas;Planificación del montaje de instalaciones;Eficiencia energética de instalaciones"),
]
T[18] = [
    ("Diseño y Amueblamiento", "Disseny i Moblament", "Deseño e Amoblamento", "Diseinua eta Altzarigintza", "dismueb,carpint", (2, 12), 20,
     "Procesos en industrias de carpintería y mueble;Representación en carpintería y mueble;Prototipos en carpintería y mueble;Diseño de carpintería y mueble;Desarrollo de producto en carpintería y mueble;Fabricación en carpintería y mueble;Instalaciones de carpintería y mueble;Gestión de la producción en carpintería y mueble"),
]
T[19] = [
    ("Transporte Marítimo y Pesca de Altura", "Transport Marítim i Pesca d'Altura", "Transporte Marítimo e Pesca de Altura", "Itsas Garraioa eta Altura Arrantza", "patalt", (12, 4), 28,
     "Navegación, gobierno y comunicaciones del buque;Maniobra y estiba;Gestión del mantenimiento del buque;Control de las emergencias;Administración del buque y de la actividad pesquera;Pesca de altura y gran altura;Atención sanitaria a bordo;Inglés marítimo"),
    ("Acuicultura", "Aqüicultura", "Acuicultura", "Akuikultura", "pesca", (1, 12), 19,
     "Gestión de la producción de fitoplancton y zooplancton;Gestión de la producción de criadero;Gestión de la producción de engorde;Gestión de la producción de animales acuáticos;Proyectos de acuicultura;Sanidad y bioseguridad en acuicultura"),
    ("Org. del Mant. de Maquinaria de Buques y Embarcaciones", "Org. del Mant. de Maquinària de Vaixells i Embarcacions", "Org. do Mant. de Maquinaria de Buques e Embarcacións", "Itsasontzi eta Ontzietako Makineriaren Mantentze Antolaketa", "mecnav,mantind", (12, 4), 28,
     "Motores;Máquinas y equipos frigoríficos;Mantenimiento de máquinas auxiliares;Mantenimiento de instalaciones eléctricas del buque;Seguridad marítima;Procedimientos de guardia de máquinas;Organización del mantenimiento"),
]
T[20] = [
    ("Laboratorio de Análisis y de Control de Calidad", "Laboratori d'Anàlisi i de Control de Qualitat", "Laboratorio de Análise e de Control de Calidade", "Analisi eta Kalitate Kontroleko Laborategia", "tlabq,tcalid", (1, 3), 19,
     "Muestreo y preparación de la muestra;Análisis químicos;Análisis instrumental;Ensayos físicos;Ensayos fisicoquímicos;Ensayos microbiológicos;Ensayos biotecnológicos;Calidad y seguridad en el laboratorio"),
    ("Química Industrial", "Química Industrial", "Química Industrial", "Kimika Industriala", "tprocq,tcalid", (1, 4), 19,
     "Organización y gestión en industrias químicas;Transporte de sólidos y fluidos;Generación y recuperación de energía;Operaciones básicas en la industria química;Reactores químicos;Regulación y control de procesos químicos;Mantenimiento electromecánico en industrias de proceso;Prevención de riesgos en industrias químicas"),
    ("Fab. de Productos Farmacéuticos, Biotecnológicos y Afines", "Fab. de Productes Farmacèutics, Biotecnològics i Afins", "Fab. de Produtos Farmacéuticos, Biotecnolóxicos e Afíns", "Farmazia, Bioteknologia eta Antzeko Produktuen Fabrikazioa", "prodfarm,biotec", (1, 3), 19,
     "Organización y gestión en la industria farmacéutica;Operaciones básicas en la industria farmacéutica;Control de calidad de productos farmacéuticos;Procesos de fabricación de formas farmacéuticas;Procesos biotecnológicos;Acondicionamiento de productos farmacéuticos;Regulación y control de procesos químicos"),
]
T[21] = [
    ("Laboratorio Clínico y Biomédico", "Laboratori Clínic i Biomèdic", "Laboratorio Clínico e Biomédico", "Laborategi Kliniko eta Biomedikoa", "tlab,biotec", (3, 1), 19,
     "Gestión de muestras biológicas;Técnicas generales de laboratorio;Biología molecular y citogenética;Fisiopatología general;Análisis bioquímico;Técnicas de inmunodiagnóstico;Microbiología clínica;Técnicas de análisis hematológico"),
    ("Imagen para el Diagnóstico y Medicina Nuclear", "Imatge per al Diagnòstic i Medicina Nuclear", "Imaxe para o Diagnóstico e Medicina Nuclear", "Diagnostikorako Irudia eta Medikuntza Nuklearra", "trad,tmednuc", (3, 1), 19,
     "Atención al paciente;Fundamentos físicos y equipos;Anatomía por la imagen;Protección radiológica;Técnicas de radiología simple;Técnicas de radiología especial;Técnicas de tomografía computarizada y ecografía;Técnicas de imagen por resonancia magnética;Técnicas de imagen en medicina nuclear;Técnicas de radiofarmacia"),
    ("Higiene Bucodental", "Higiene Bucodental", "Hixiene Bucodental", "Aho-hortzen Higienea", "hig,edusan", (3, 13), 19,
     "Recepción y logística en la clínica dental;Estudio de la cavidad oral;Exploración de la cavidad oral;Intervención bucodental;Epidemiología en salud oral;Educación para la salud oral;Conservadora, periodoncia, cirugía e implantes;Prótesis y ortodoncia;Primeros auxilios;Fisiopatología general"),
    ("Dietética", "Dietètica", "Dietética", "Dietetika", "tdiet,edusan", (3, 13), 19,
     "Organización del gabinete de dietética;Alimentación equilibrada;Control alimentario;Microbiología e higiene alimentaria;Dietoterapia;Educación sanitaria y promoción de la salud;Fisiopatología aplicada a la dietética;Relaciones en el equipo de trabajo"),
    ("Radioterapia y Dosimetría", "Radioteràpia i Dosimetria", "Radioterapia e Dosimetría", "Erradioterapia eta Dosimetria", "tradio,tprotrad", (3, 1), 19,
     "Atención al paciente;Fundamentos físicos y equipos;Anatomía por la imagen;Protección radiológica;Simulación del tratamiento;Dosimetría física y clínica;Tratamientos con teleterapia;Tratamientos con braquiterapia"),
    ("Anatomía Patológica y Citodiagnóstico", "Anatomia Patològica i Citodiagnòstic", "Anatomía Patolóxica e Citodiagnose", "Anatomia Patologikoa eta Zitodiagnostikoa", "tanapat,tlab", (3, 1), 19,
     "Gestión de muestras biológicas;Técnicas generales de laboratorio;Biología molecular y citogenética;Fisiopatología general;Necropsias;Procesamiento citológico y tisular;Citología ginecológica;Citología general"),
    ("Documentación y Administración Sanitarias", "Documentació i Administració Sanitàries", "Documentación e Administración Sanitarias", "Osasun Dokumentazioa eta Administrazioa", "tdocsan,admin", (3, 5), 21,
     "Extracción de diagnósticos y procedimientos;Archivo y documentación sanitarios;Sistemas de información y clasificación sanitarios;Terminología clínica y patología;Codificación sanitaria;Atención psicosocial al paciente/usuario;Validación y explotación de datos;Gestión administrativa sanitaria"),
]
T[22] = [
    ("Educación y Control Ambiental", "Educació i Control Ambiental", "Educación e Control Ambiental", "Ingurumen Hezkuntza eta Kontrola", "ambient,animsoc", (1, 7), 19,
     "Estructura y dinámica del medio ambiente;Medio natural;Gestión ambiental;Métodos y productos cartográficos;Actividades humanas y problemática ambiental;Programas de educación ambiental;Actividades de uso público;Desenvolvimiento en el medio;Técnicas de educación ambiental"),
    ("Coordinación de Emergencias y Protección Civil", "Coordinació d'Emergències i Protecció Civil", "Coordinación de Emerxencias e Protección Civil", "Larrialdien Koordinazioa eta Babes Zibila", "bombero,prevenc", (11, 12), 23,
     "Gestión de emergencias;Valoración del riesgo y diseño de planes de emergencia;Prevención de riesgos;Intervención en incendios urbanos;Intervención en incendios forestales;Intervención en sucesos de tráfico y transporte;Coordinación de equipos de emergencias;Atención sanitaria en emergencias"),
    ("Química y Salud Ambiental", "Química i Salut Ambiental", "Química e Saúde Ambiental", "Kimika eta Ingurumen Osasuna", "tsalamb,ambient", (1, 3), 19,
     "Control de aguas;Gestión de residuos;Contaminación atmosférica, ruidos y radiaciones;Control y vigilancia de la contaminación de alimentos;Salud y riesgos del medio construido;Control de organismos nocivos;Educación para la salud y el medio ambiente;Unidad de salud ambiental"),
]
T[23] = [
    ("Educación Infantil", "Educació Infantil", "Educación Infantil", "Haur Hezkuntza", "eduinf,ocioinf", (7, 13), 21,
     "Didáctica de la educación infantil;Autonomía personal y salud infantil;El juego infantil y su metodología;Expresión y comunicación;Desarrollo cognitivo y motor;Desarrollo socioafectivo;Habilidades sociales;Intervención con familias y menores en riesgo social;Primeros auxilios"),
    ("Integración Social", "Integració Social", "Integración Social", "Gizarteratzea", "integ,medsoc", (7, 13), 21,
     "Contexto de la intervención social;Inserción sociolaboral;Atención a las unidades de convivencia;Mediación comunitaria;Apoyo a la intervención educativa;Promoción de la autonomía personal;Sistemas aumentativos y alternativos de comunicación;Metodología de la intervención social;Habilidades sociales"),
    ("Animación Sociocultural y Turística", "Animació Sociocultural i Turística", "Animación Sociocultural e Turística", "Gizarte, Kultura eta Turismo Animazioa", "animsoc,eventos", (7, 13), 21,
     "Contexto de la animación sociocultural;Metodología de la intervención social;Desarrollo comunitario;Animación cultural;Animación y gestión turística;Actividades de ocio y tiempo libre;Dinamización grupal;Intervención socioeducativa con jóvenes"),
    ("Promoción de Igualdad de Género", "Promoció d'Igualtat de Gènere", "Promoción de Igualdade de Xénero", "Genero Berdintasunaren Sustapena", "tiguald,animsoc", (7, 6), 21,
     "Información y comunicación con perspectiva de género;Ámbitos de intervención para la promoción de igualdad;Desarrollo comunitario;Intervención socioeducativa para la igualdad;Prevención de la violencia de género;Promoción del empleo femenino;Participación social de las mujeres;Habilidades sociales"),
    ("Mediación Comunicativa", "Mediació Comunicativa", "Mediación Comunicativa", "Komunikazio Bitartekaritza", "medcom,integ", (7, 9), 21,
     "Lengua de signos;Ámbitos de aplicación de la lengua de signos;Integración de personas con dificultades de comunicación;Sensibilización social y participación;Intervención socioeducativa con personas sordociegas;Técnicas de intervención comunicativa;Sistemas aumentativos y alternativos de comunicación;Habilidades sociales"),
]
T[24] = [
    ("Diseño Técnico en Textil y Piel", "Disseny Tècnic en Tèxtil i Pell", "Deseño Técnico en Téxtil e Pel", "Ehungintza eta Larrugintzako Diseinu Teknikoa", "patronis,textil", (2, 12), 20,
     "Materias textiles y piel;Análisis de diseños en textil y piel;Elaboración de prototipos;Patronaje industrial en textil y piel;Industrialización y escalado de patrones;Moda y tendencias;Procesos de fabricación en textil y piel"),
    ("Vestuario a Medida y de Espectáculos", "Vestuari a Mida i d'Espectacles", "Vestiario a Medida e de Espectáculos", "Neurrirako eta Ikuskizunetarako Jantziak", "sastre,textil", (2, 12), 20,
     "Materias textiles y piel;Diseño de vestuario a medida y de espectáculos;Patronaje de vestuario a medida y de espectáculos;Confección de vestuario a medida y de espectáculos;Procesos de vestuario en espectáculos;Arte y vestuario;Técnicas de modelaje en vestuario"),
]
T[25] = [
    ("Automoción", "Automoció", "Automoción", "Automobilgintza", "automoc,mantind", (12, 4), 29,
     "Sistemas eléctricos y de seguridad y confortabilidad;Sistemas de transmisión de fuerza y trenes de rodaje;Motores térmicos y sus sistemas auxiliares;Elementos amovibles y fijos no estructurales;Tratamiento y recubrimiento de superficies;Gestión y logística del mantenimiento de vehículos;Estructuras del vehículo;Vehículos híbridos y eléctricos"),
    ("Mantenimiento Aeromecánico de Aviones con Motor de Turbina", "Manteniment Aeromecànic d'Avions amb Motor de Turbina", "Mantemento Aeromecánico de Avións con Motor de Turbina", "Turbina Motordun Hegazkinen Mantentze Aeromekanikoa", "tmaero", (12, 4), 19,
     "Matemáticas y física aplicadas a la aeronáutica;Electricidad y electrónica aeronáuticas;Materiales y equipos aeronáuticos;Factores humanos y legislación aeronáutica;Aerodinámica, estructuras y sistemas;Motores de turbina;Hélices;Mantenimiento de estructuras y sistemas de aviones"),
]
T[26] = [
    ("Desarrollo y Fabricación de Productos Cerámicos", "Desenvolupament i Fabricació de Productes Ceràmics", "Desenvolvemento e Fabricación de Produtos Cerámicos", "Zeramika Produktuen Garapena eta Fabrikazioa", "ceramic,tcalid", (12, 2), 19,
     "Materias primas cerámicas;Procesos de fabricación cerámica;Desarrollo de composiciones cerámicas;Control de calidad en la industria cerámica;Organización de la producción cerámica;Diseño de productos cerámicos;Decoración cerámica"),
]

# The artistic professional family of each arts title (cas, val, gal, eus): the arts titles
# belong to families of their own, not to the vocational ones.
GRAPHIC = ("Comunicación Gráfica y Audiovisual", "Comunicació Gràfica i Audiovisual",
           "Comunicación Gráfica e Audiovisual", "Komunikazio Grafikoa eta Ikus-entzunezkoa")
ARTS_FAMILIES = {
    "Gráfica Publicitaria": GRAPHIC, "Ilustración": GRAPHIC, "Fotografía": GRAPHIC,
    "Asistencia al Producto Gráfico Impreso": GRAPHIC,
    "Joyería Artística": ("Joyería de Arte", "Joieria d'Art", "Xoiaría de Arte", "Arte Bitxigintza"),
    "Alfarería": ("Cerámica Artística", "Ceràmica Artística", "Cerámica Artística", "Zeramika Artistikoa"),
    "Ebanistería Artística": ("Escultura", "Escultura", "Escultura", "Eskultura"),
}

# Titles after the division: arts, sports and specialisation courses; a course names its own
# family last where it is not the division's.
DIVISIONS = [
    ("|", ("Artes Plásticas y Diseño (grado superior)", "Arts Plàstiques i Disseny (grau superior)", "Artes Plásticas e Deseño (grao superior)", "Arte Plastikoak eta Diseinua (goi-maila)"), 5, [
        ("Gráfica Publicitaria", "Gràfica Publicitària", "Gráfica Publicitaria", "Publizitate Grafikoa", "disgraf,tpubli", (2, 0), 22,
         "Fundamentos de la representación y la expresión visual;Teoría de la imagen;Medios informáticos;Historia de la imagen gráfica;Tipografía;Fotografía;Lenguaje y tecnología audiovisual;Proyectos de gráfica publicitaria"),
        ("Ilustración", "Il·lustració", "Ilustración", "Ilustrazioa", "ilustr,disgraf", (2, 0), 22,
         "Dibujo aplicado a la ilustración;Representación espacial aplicada;Técnicas de expresión gráfica;Teoría de la imagen;Historia de la ilustración;Técnicas gráficas tradicionales;Ilustración aplicada;Proyectos de ilustración"),
        ("Fotografía", "Fotografia", "Fotografía", "Argazkigintza", "fotog,artista", (2, 0), 22,
         "Teoría de la imagen;Medios informáticos;Historia de la fotografía;Técnica fotográfica;Lenguaje y tecnología audiovisual;Proyectos de fotografía"),
        ("Joyería Artística", "Joieria Artística", "Xoiaría Artística", "Bitxigintza Artistikoa", "joyero,artista", (2, 12), 22,
         "Dibujo artístico;Dibujo técnico;Volumen;Historia del arte y de la joyería;Materiales y tecnología de joyería;Taller de joyería;Proyectos de joyería artística"),
    ]),
    ("|", ("Enseñanzas Deportivas (grado superior)", "Ensenyaments Esportius (grau superior)", "Ensinanzas Deportivas (grao superior)", "Kirol Irakaskuntzak (goi-maila)"), 1, [
        ("Técnico Deportivo Superior en Fútbol", "Tècnic Esportiu Superior en Futbol", "Técnico Deportivo Superior en Fútbol", "Futboleko Goi-mailako Kirol Teknikaria", "entrena", (11, 0), 24,
         "Factores fisiológicos del alto rendimiento;Factores psicosociales del alto rendimiento;Formación de formadores deportivos;Organización y gestión aplicada al alto rendimiento;Preparación física en fútbol;Dirección de equipos de alto rendimiento;Análisis del juego"),
        ("Técnico Deportivo Superior en Baloncesto", "Tècnic Esportiu Superior en Bàsquet", "Técnico Deportivo Superior en Baloncesto", "Saskibaloiko Goi-mailako Kirol Teknikaria", "entrena", (11, 0), 24,
         "Factores fisiológicos del alto rendimiento;Factores psicosociales del alto rendimiento;Formación de formadores deportivos;Organización y gestión aplicada al alto rendimiento;Preparación física en baloncesto;Dirección de equipos de alto rendimiento"),
        ("Técnico Deportivo Superior en Esquí Alpino", "Tècnic Esportiu Superior en Esquí Alpí", "Técnico Deportivo Superior en Esquí Alpino", "Eski Alpinoko Goi-mailako Kirol Teknikaria", "entrena,monitor", (11, 0), 24,
         "Factores fisiológicos del alto rendimiento;Factores psicosociales del alto rendimiento;Formación de formadores deportivos;Organización y gestión aplicada al alto rendimiento;Técnica y táctica del esquí alpino de competición;Seguridad en montaña y nieve"),
    ]),
    ("!", ("Cursos de especialización", "Cursos d'especialització", "Cursos de especialización", "Espezializazio ikastaroak"), 16, [
        ("Ciberseguridad en Entornos de las Tecnologías de la Inf.", "Ciberseguretat en Entorns de les Tecnologies de la Inf.", "Ciberseguridade en Contornos das Tecnoloxías da Inf.", "Informazioaren Teknologien Inguruneetako Zibersegurtasuna", "ciberseg", (4, 0), 26,
         "Incidentes de ciberseguridad;Bastionado de redes y sistemas;Puesta en producción segura;Análisis forense informático;Hacking ético;Normativa de ciberseguridad"),
        ("Inteligencia Artificial y Big Data", "Intel·ligència Artificial i Big Data", "Intelixencia Artificial e Big Data", "Adimen Artifiziala eta Big Data", "tbigdata,programa", (4, 1), 26,
         "Modelos de inteligencia artificial;Sistemas de aprendizaje automático;Programación de inteligencia artificial;Sistemas de big data;Big data aplicado"),
        ("Desarrollo de Videojuegos y Realidad Virtual", "Desenvolupament de Videojocs i Realitat Virtual", "Desenvolvemento de Videoxogos e Realidade Virtual", "Bideojokoen eta Errealitate Birtualaren Garapena", "videojue", (4, 2), 26,
         "Programación de videojuegos;Diseño de videojuegos;Realidad virtual y aumentada;Motores de videojuegos;Proyecto de videojuego"),
        ("Fabricación Aditiva", "Fabricació Additiva", "Fabricación Aditiva", "Fabrikazio Gehigarria", "taditiv,mecaniz", (4, 12), 26,
         "Materiales para fabricación aditiva;Diseño para fabricación aditiva;Procesos de fabricación aditiva;Postprocesado y control de calidad", 10),
        ("Digitalización del Mantenimiento Industrial", "Digitalització del Manteniment Industrial", "Dixitalización do Mantemento Industrial", "Industria Mantentzearen Digitalizazioa", "mantind,automat", (12, 4), 26,
         "Gestión de datos del mantenimiento;Mantenimiento predictivo;Sistemas ciberfísicos;Gemelo digital y simulación", 17),
    ]),
]
