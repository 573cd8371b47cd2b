# Intermediate vocational titles (Técnico, grado medio) with their professional modules, the
# intermediate-level questionnaire "cuesgm" and the interest questionnaire "cuestion".
# Title and module names are real; which professions and statements point to each title is
# illustrative.

# Family n (1..26, the order of fp.FAMILIES): its titles as (cas, val, gal, eus, professions,
# statements of "cuesgm", modules separated by ";").
T = {}
T[1] = [
    ("Guía en el Medio Natural y de Tiempo Libre", "Guia en el Medi Natural i de Temps Lliure", "Guía no Medio Natural e de Tempo Libre", "Natura Ingurunean eta Aisialdian Gidaria", "guianat,monitor", (22, 5),
     "Técnicas de equitación;Guía de itinerarios ecuestres;Organización de itinerarios;Guía de baja y media montaña;Guía de bicicleta;Técnicas de tiempo libre;Socorrismo en el medio natural"),
]
T[2] = [
    ("Gestión Administrativa", "Gestió Administrativa", "Xestión Administrativa", "Administrazio Kudeaketa", "auxadm,admin", (1,),
     "Comunicación empresarial y atención al cliente;Operaciones administrativas de compraventa;Empresa y administración;Tratamiento informático de la información;Técnica contable;Operaciones administrativas de recursos humanos;Tratamiento de la documentación contable"),
]
T[3] = [
    ("Producción Agroecológica", "Producció Agroecològica", "Produción Agroecolóxica", "Nekazaritza Ekologikoko Ekoizpena", "agricult", (4,),
     "Fundamentos agronómicos;Fundamentos zootécnicos;Implantación de cultivos ecológicos;Taller y equipos de tracción;Infraestructuras e instalaciones agrícolas;Producción vegetal ecológica;Producción ganadera ecológica"),
    ("Jardinería y Floristería", "Jardineria i Floristeria", "Xardinaría e Floraría", "Lorezaintza eta Loradenda", "jardin", (4,),
     "Fundamentos agronómicos;Principios de sanidad vegetal;Control fitosanitario;Implantación de jardines y zonas verdes;Producción de plantas y tepes en vivero;Composiciones florales y con plantas;Mantenimiento y mejora de jardines"),
    ("Aprovechamiento y Conservación del Medio Natural", "Aprofitament i Conservació del Medi Natural", "Aproveitamento e Conservación do Medio Natural", "Natura Ingurunearen Aprobetxamendua eta Kontserbazioa", "trabfor", (5,),
     "Fundamentos agronómicos;Repoblación e infraestructuras forestales;Aprovechamientos del medio natural;Conservación de las especies cinegéticas y piscícolas;Prevención de incendios forestales;Uso público en espacios naturales;Maquinaria e instalaciones forestales"),
]
T[4] = [
    ("Preimpresión Digital", "Preimpressió Digital", "Preimpresión Dixital", "Aurreinprimaketa Digitala", "artgraf", (8,),
     "Tratamiento de textos;Tratamiento de imagen en mapa de bits;Ilustración vectorial;Compaginación;Imposición y obtención digital de la forma impresora;Identificación de materiales;Ensamblado de publicaciones electrónicas"),
    ("Impresión Gráfica", "Impressió Gràfica", "Impresión Gráfica", "Inprimaketa Grafikoa", "artgraf", (8,),
     "Desarrollo de productos gráficos;Preparación de materiales;Impresión en offset;Impresión digital;Impresión en flexografía;Impresión en serigrafía y tampografía;Calidad en los procesos de impresión"),
]
T[5] = []
T[6] = [
    ("Actividades Comerciales", "Activitats Comercials", "Actividades Comerciais", "Merkataritza Jarduerak", "dependi,comerc", (2, 3),
     "Marketing en la actividad comercial;Gestión de un pequeño comercio;Técnicas de almacén;Gestión de compras;Venta técnica;Dinamización del punto de venta;Procesos de venta;Servicios de atención comercial;Comercio electrónico"),
    ("Comercialización de Productos Alimentarios", "Comercialització de Productes Alimentaris", "Comercialización de Produtos Alimentarios", "Elikagaien Merkaturatzea", "dependi", (2, 17),
     "Dinamización del punto de venta;Técnicas de almacén;Procesos de venta;Preparación y comercialización de productos de carnicería;Preparación y comercialización de productos de pescadería;Productos alimentarios;Seguridad e higiene en la manipulación de alimentos"),
]
T[7] = [
    ("Construcción", "Construcció", "Construción", "Eraikuntza", "albanil2", (25,),
     "Construcción;Interpretación de planos de construcción;Empresa y obra;Fábricas;Hormigón armado;Obras de urbanización;Revestimientos;Cubiertas"),
    ("Obras de Interior, Decoración y Rehabilitación", "Obres d'Interior, Decoració i Rehabilitació", "Obras de Interior, Decoración e Rehabilitación", "Barne-obrak, Dekorazioa eta Birgaitzea", "solador", (25,),
     "Construcción;Interpretación de planos de construcción;Empresa y obra;Particiones prefabricadas;Revestimientos continuos;Solados, alicatados y chapados;Pintura decorativa en construcción;Reformas y mantenimiento"),
]
T[8] = [
    ("Instalaciones Eléctricas y Automáticas", "Instal·lacions Elèctriques i Automàtiques", "Instalacións Eléctricas e Automáticas", "Instalazio Elektriko eta Automatikoak", "electric", (10,),
     "Automatismos industriales;Electrónica;Electrotecnia;Instalaciones eléctricas interiores;Instalaciones de distribución;Infraestructuras comunes de telecomunicación;Instalaciones domóticas;Instalaciones solares fotovoltaicas;Máquinas eléctricas"),
    ("Instalaciones de Telecomunicaciones", "Instal·lacions de Telecomunicacions", "Instalacións de Telecomunicacións", "Telekomunikazio Instalazioak", "instel", (11,),
     "Infraestructuras comunes de telecomunicación;Instalaciones domóticas;Instalaciones eléctricas básicas;Equipos microinformáticos;Instalaciones de megafonía y sonorización;Circuito cerrado de televisión y seguridad;Instalaciones de radiocomunicaciones;Electrónica aplicada"),
]
T[9] = [
    ("Redes y Estaciones de Tratamiento de Aguas", "Xarxes i Estacions de Tractament d'Aigües", "Redes e Estacións de Tratamento de Augas", "Uren Tratamendurako Sareak eta Estazioak", "depur", (29,),
     "Sistemas de distribución de agua;Estaciones de tratamiento de agua;Montaje y mantenimiento de redes de agua;Mantenimiento de estaciones de tratamiento de agua;Calidad del agua;Equipos e instalaciones electromecánicas;Prevención de riesgos eléctricos"),
]
T[10] = [
    ("Mecanizado", "Mecanització", "Mecanizado", "Mekanizazioa", "mecaniz", (14,),
     "Procesos de mecanizado;Mecanizado por control numérico;Fabric. por abrasión, electroerosión, corte y conformado;Fabricación por arranque de viruta;Sistemas automatizados;Interpretación gráfica;Metrología y ensayos"),
    ("Soldadura y Calderería", "Soldadura i Caldereria", "Soldadura e Caldeiraría", "Soldadura eta Galdaragintza", "soldador", (14,),
     "Trazado, corte y conformado;Mecanizado;Soldadura en atmósfera natural;Soldadura en atmósfera protegida;Montaje;Interpretación gráfica;Metrología y ensayos"),
]
T[11] = [
    ("Cocina y Gastronomía", "Cuina i Gastronomia", "Cociña e Gastronomía", "Sukaldaritza eta Gastronomia", "cocinero", (16,),
     "Preelaboración y conservación de alimentos;Técnicas culinarias;Productos culinarios;Postres en restauración;Procesos básicos de pastelería y repostería;Seguridad e higiene en la manipulación de alimentos;Ofertas gastronómicas"),
    ("Servicios en Restauración", "Serveis en Restauració", "Servizos en Restauración", "Jatetxeko Zerbitzuak", "camarero", (18,),
     "Operaciones básicas en bar-cafetería;Operaciones básicas en restaurante;Servicios en bar-cafetería;Servicios en restaurante y eventos especiales;El vino y su servicio;Técnicas de comunicación en restauración;Ofertas gastronómicas"),
]
T[12] = [
    ("Estética y Belleza", "Estètica i Bellesa", "Estética e Beleza", "Estetika eta Edertasuna", "estetica", (21,),
     "Técnicas de higiene facial y corporal;Maquillaje;Depilación mecánica y decoloración del vello;Estética de manos y pies;Técnicas de uñas artificiales;Análisis estético;Cosmetología para estética y belleza;Marketing y venta en imagen personal"),
    ("Peluquería y Cosmética Capilar", "Perruqueria i Cosmètica Capil·lar", "Perrucaría e Cosmética Capilar", "Ile-apainketa eta Kosmetika Kapilarra", "peluq", (21,),
     "Peinados y recogidos;Coloración capilar;Cosmética para peluquería;Técnicas de corte del cabello;Cambios de forma permanente del cabello;Peluquería y estilismo masculino;Análisis capilar;Estética de manos y pies"),
]
T[13] = [
    ("Vídeo Disc-jockey y Sonido", "Vídeo Discjòquei i So", "Vídeo Disc-jockey e Son", "Bideo Disc-jockey eta Soinua", "dj", (9,),
     "Instalaciones de sonido;Toma y edición digital de imagen;Captación y grabación de sonido;Control, edición y mezcla de sonido;Animación musical en vivo;Animación visual en vivo;Preparación de sesiones de vídeo disc-jockey"),
]
T[14] = [
    ("Panadería, Repostería y Confitería", "Forneria, Rebosteria i Confiteria", "Panadaría, Repostaría e Confeitaría", "Okintza, Gozogintza eta Gozotegia", "panadero", (17,),
     "Materias primas y procesos en panadería y repostería;Elaboraciones de panadería-bollería;Procesos básicos de pastelería y repostería;Elaboraciones de confitería y otras especialidades;Postres en restauración;Productos de obrador;Seguridad e higiene en la manipulación de alimentos"),
    ("Elaboración de Productos Alimenticios", "Elaboració de Productes Alimentaris", "Elaboración de Produtos Alimenticios", "Elikagaigintza", "opalim", (17, 28),
     "Materias primas en la industria alimentaria;Tratamientos de preparación y conservación de alimentos;Elaboración de productos alimenticios;Operaciones de acondicionamiento;Control de calidad de productos alimentarios;Venta y comercialización de productos alimentarios;Seguridad e higiene en la manipulación de alimentos"),
]
T[15] = [
    ("Excavaciones y Sondeos", "Excavacions i Sondejos", "Escavacións e Sondaxes", "Indusketak eta Zundaketak", "minero", (13,),
     "Perforaciones;Arranque con explosivos;Excavaciones a cielo abierto;Excavaciones subterráneas;Sondeos;Mantenimiento de maquinaria de excavación;Seguridad en excavaciones"),
]
T[16] = [
    ("Sistemas Microinformáticos y Redes", "Sistemes Microinformàtics i Xarxes", "Sistemas Microinformáticos e Redes", "Sistema Mikroinformatikoak eta Sareak", "tecmicro", (12, 11),
     "Montaje y mantenimiento de equipos;Sistemas operativos monopuesto;Aplicaciones ofimáticas;Sistemas operativos en red;Redes locales;Seguridad informática;Servicios en red;Aplicaciones web"),
]
T[17] = [
    ("Mantenimiento Electromecánico", "Manteniment Electromecànic", "Mantemento Electromecánico", "Mantentze Elektromekanikoa", "mecmant", (15,),
     "Técnicas de fabricación;Electricidad y automatismos eléctricos;Automatismos neumáticos e hidráulicos;Montaje y mantenimiento mecánico;Montaje y mantenimiento eléctrico-electrónico;Montaje y mantenimiento de líneas automatizadas;Interpretación gráfica"),
    ("Instalaciones Frigoríficas y de Climatización", "Instal·lacions Frigorífiques i de Climatització", "Instalacións Frigoríficas e de Climatización", "Hotz eta Klimatizazio Instalazioak", "frigor", (27,),
     "Técnicas de montaje de instalaciones;Instalaciones eléctricas y automatismos;Máquinas y equipos térmicos;Instalaciones frigoríficas;Instalaciones de climatización;Mantenimiento de instalaciones frigoríficas y de clima;Configuración de instalaciones"),
]
T[18] = [
    ("Carpintería y Mueble", "Fusteria i Moble", "Carpintaría e Moble", "Zurgintza eta Altzarigintza", "carpint", (26,),
     "Materiales en carpintería y mueble;Documentación técnica;Operaciones básicas de carpintería;Mecanizado por control numérico en carpintería y mueble;Mecanizado de madera y derivados;Control de almacén;Montaje de carpintería y mueble;Acabados en carpintería y mueble"),
]
T[19] = [
    ("Navegación y Pesca de Litoral", "Navegació i Pesca de Litoral", "Navegación e Pesca de Litoral", "Itsasertzeko Nabigazioa eta Arrantza", "patcost,marinero", (6,),
     "Navegación costera;Maniobra y estabilidad del buque;Pesca de litoral;Guardia de puente;Procedimientos de guardia de máquinas;Seguridad marítima;Atención sanitaria a bordo"),
    ("Cultivos Acuícolas", "Cultius Aqüícoles", "Cultivos Acuícolas", "Akuikultura Laborantzak", "pesca", (6,),
     "Cultivos auxiliares;Engorde de peces, crustáceos y cefalópodos;Cultivo de moluscos;Producción de semillas;Instalaciones y equipos de cultivo;Técnicas de cultivo de moluscos;Seguridad y salud en acuicultura"),
]
T[20] = [
    ("Planta Química", "Planta Química", "Planta Química", "Planta Kimikoa", "opquim", (28,),
     "Parámetros químicos;Transmisión de calor;Operaciones básicas en planta química;Reacciones químicas;Control de procesos;Tratamiento de aguas;Operaciones de generación y transferencia de energía;Prevención de riesgos en la industria química"),
    ("Operaciones de Laboratorio", "Operacions de Laboratori", "Operacións de Laboratorio", "Laborategiko Eragiketak", "auxlab", (28,),
     "Química aplicada;Muestreo y operaciones unitarias de laboratorio;Pruebas fisicoquímicas;Servicios auxiliares en el laboratorio;Seguridad y organización en el laboratorio;Técnicas básicas de microbiología y bioquímica;Operaciones de análisis químico;Ensayos de materiales"),
]
T[21] = [
    ("Cuidados Auxiliares de Enfermería", "Cures Auxiliars d'Infermeria", "Coidados Auxiliares de Enfermaría", "Erizaintzako Zainketa Osagarriak", "tcae", (19,),
     "Operaciones administrativas y documentación sanitaria;Técnicas básicas de enfermería;Higiene del medio hospitalario y limpieza de material;Promoción de la salud y apoyo psicológico al paciente;Técnicas de ayuda odontológica/estomatológica;Relaciones en el equipo de trabajo"),
    ("Emergencias Sanitarias", "Emergències Sanitàries", "Emerxencias Sanitarias", "Osasun Larrialdiak", "tes", (20,),
     "Mantenimiento mecánico preventivo del vehículo;Logística sanitaria en emergencias;Dotación sanitaria;Atención sanitaria inicial en situaciones de emergencia;Atención sanitaria especial en situaciones de emergencia;Evacuación y traslado de pacientes;Apoyo psicológico en situaciones de emergencia;Planes de emergencias y dispositivos de riesgos previsibles;Tele-emergencias;Anatomofisiología y patología básicas"),
    ("Farmacia y Parafarmacia", "Farmàcia i Parafarmàcia", "Farmacia e Parafarmacia", "Farmazia eta Parafarmazia", "tfarm", (19, 28),
     "Disposición y venta de productos;Oficina de farmacia;Dispensación de productos farmacéuticos;Dispensación de productos parafarmacéuticos;Operaciones básicas de laboratorio;Formulación magistral;Promoción de la salud;Primeros auxilios;Anatomofisiología y patología básicas"),
]
T[22] = [
    ("Emergencias y Protección Civil", "Emergències i Protecció Civil", "Emerxencias e Protección Civil", "Larrialdiak eta Babes Zibila", "bombero", (20,),
     "Actuaciones básicas en emergencias;Prevención de incendios;Extinción de incendios forestales;Extinción de incendios urbanos;Rescate en emergencias;Atención sanitaria inicial;Vehículos y equipos de emergencias;Apoyo psicológico en emergencias"),
]
T[23] = [
    ("Atención a Personas en Situación de Dependencia", "Atenció a Persones en Situació de Dependència", "Atención a Persoas en Situación de Dependencia", "Mendekotasun Egoeran dauden Pertsonen Arreta", "depend", (23,),
     "Organización de la atención a personas dependientes;Características y necesidades de las personas dependientes;Atención y apoyo psicosocial;Apoyo a la comunicación;Apoyo domiciliario;Atención sanitaria;Atención higiénica;Destrezas sociales;Teleasistencia;Primeros auxilios"),
]
T[24] = [
    ("Confección y Moda", "Confecció i Moda", "Confección e Moda", "Jantzigintza eta Moda", "textil", (30,),
     "Materiales textiles y piel;Corte de materiales;Confección de prendas a medida;Confección industrial;Acabados en confección;Moda y tendencias;Patronaje básico"),
]
T[25] = [
    ("Electromecánica de Vehículos Automóviles", "Electromecànica de Vehicles Automòbils", "Electromecánica de Vehículos Automóbiles", "Ibilgailu Automobilen Elektromekanika", "mecaut", (13,),
     "Motores;Sistemas auxiliares del motor;Circuitos de fluidos. Suspensión y dirección;Sistemas de transmisión y frenado;Sistemas de carga y arranque;Circuitos eléctricos auxiliares del vehículo;Sistemas de seguridad y confortabilidad;Mecanizado básico"),
    ("Carrocería", "Carrosseria", "Carrozaría", "Karrozeria", "chapista", (13,),
     "Elementos amovibles;Elementos metálicos y sintéticos;Elementos fijos;Preparación de superficies;Elementos estructurales del vehículo;Embellecimiento de superficies;Mecanizado básico"),
]
T[26] = [
    ("Fabricación de Productos Cerámicos", "Fabricació de Productes Ceràmics", "Fabricación de Produtos Cerámicos", "Zeramika Produktuen Fabrikazioa", "ceramic", (7,),
     "Operaciones básicas de fabricación de productos cerámicos;Preparación de materias primas;Conformado de piezas cerámicas;Esmaltes y pigmentos cerámicos;Decoración cerámica;Cocción de productos cerámicos;Control de calidad en la industria cerámica"),
]

# The divisions after the families: "|" Plastic Arts and Design, "!" sports education
# (mark, heading in four languages, family of the titles, titles).
DIVISIONS = [
    ("|", ("Artes Plásticas y Diseño (grado medio)", "Arts Plàstiques i Disseny (grau mitjà)", "Artes Plásticas e Deseño (grao medio)", "Arte Plastikoak eta Diseinua (erdi-maila)"), 5, [
        ("Asistencia al Producto Gráfico Impreso", "Assistència al Producte Gràfic Imprés", "Asistencia ao Produto Gráfico Impreso", "Produktu Grafiko Inprimatuaren Laguntza", "artgraf", (8,),
         "Dibujo artístico;Dibujo técnico;Tipografía;Medios informáticos;Teoría de la imagen;Producción gráfica industrial;Taller de gráfica impresa;Obra final"),
        ("Alfarería", "Terrisseria", "Olaría", "Buztingintza", "alfarero", (7,),
         "Dibujo artístico;Volumen;Historia de la cerámica;Materiales y tecnología: cerámica;Taller de alfarería;Taller de decoración cerámica;Obra final"),
        ("Ebanistería Artística", "Ebenisteria Artística", "Ebanistaría Artística", "Ebanisteria Artistikoa", "carpint,artista", (26, 7),
         "Dibujo artístico;Dibujo técnico;Volumen;Historia del mueble;Materiales y tecnología: madera;Taller de ebanistería;Taller de talla;Obra final"),
    ]),
    ("!", ("Enseñanzas Deportivas (grado medio)", "Ensenyaments Esportius (grau mitjà)", "Ensinanzas Deportivas (grao medio)", "Kirol Irakaskuntzak (erdi-maila)"), 1, [
        ("Técnico Deportivo en Fútbol", "Tècnic Esportiu en Futbol", "Técnico Deportivo en Fútbol", "Futboleko Kirol Teknikaria", "entrena", (24,),
         "Bloque común: bases del comportamiento deportivo;Bloque común: primeros auxilios;Bloque común: actividad física adaptada;Organización deportiva;Formación técnica y táctica del fútbol;Dirección de equipos;Formación práctica"),
        ("Técnico Deportivo en Baloncesto", "Tècnic Esportiu en Bàsquet", "Técnico Deportivo en Baloncesto", "Saskibaloiko Kirol Teknikaria", "entrena", (24,),
         "Bloque común: bases del comportamiento deportivo;Bloque común: primeros auxilios;Bloque común: actividad física adaptada;Organización deportiva;Técnica y táctica del baloncesto;Dirección de equipos;Formación práctica"),
        ("Técnico Deportivo en Salvamento y Socorrismo", "Tècnic Esportiu en Salvament i Socorrisme", "Técnico Deportivo en Salvamento e Socorrismo", "Salbamendu eta Sorospeneko Kirol Teknikaria", "socorr,monitor", (24, 20),
         "Bloque común: bases del comportamiento deportivo;Bloque común: primeros auxilios;Bloque común: actividad física adaptada;Organización deportiva;Salvamento acuático;Socorrismo en instalaciones acuáticas;Formación práctica"),
    ]),
]

# "cuesgm": 11 interest areas (the eleventh leads to the places view), then the statements:
# (first area code, second area code or 0, text in four languages). Area i has code i, area 10
# has code 0.
# The interest areas of the questionnaire, in the order of the icons the window draws for them
# (gear, leaf, sheet, cart, plug, globe, cross, flask, car, palette, search).
AREAS = [
    ("Fabricación, construcción e instalaciones", "Fabricació, construcció i instal·lacions", "Fabricación, construción e instalacións", "Fabrikazioa, eraikuntza eta instalazioak"),
    ("Naturaleza, campo y mar", "Natura, camp i mar", "Natureza, campo e mar", "Natura, landa eta itsasoa"),
    ("Oficina y administración", "Oficina i administració", "Oficina e administración", "Bulegoa eta administrazioa"),
    ("Comercio, ventas y marketing", "Comerç, vendes i màrqueting", "Comercio, vendas e mercadotecnia", "Merkataritza, salmentak eta marketina"),
    ("Electricidad, electrónica e informática", "Electricitat, electrònica i informàtica", "Electricidade, electrónica e informática", "Elektrizitatea, elektronika eta informatika"),
    ("Cocina, alimentación y turismo", "Cuina, alimentació i turisme", "Cociña, alimentación e turismo", "Sukaldaritza, elikadura eta turismoa"),
    ("Salud, deporte y cuidado de personas", "Salut, esport i cura de persones", "Saúde, deporte e coidado de persoas", "Osasuna, kirola eta pertsonen zainketa"),
    ("Química, laboratorio y medio ambiente", "Química, laboratori i medi ambient", "Química, laboratorio e medio ambiente", "Kimika, laborategia eta ingurumena"),
    ("Vehículos, máquinas y mecánica", "Vehicles, màquines i mecànica", "Vehículos, máquinas e mecánica", "Ibilgailuak, makinak eta mekanika"),
    ("Arte, imagen, diseño y moda", "Art, imatge, disseny i moda", "Arte, imaxe, deseño e moda", "Artea, irudia, diseinua eta moda"),
    ("Buscar centros por comunidad y provincia", "Buscar centres per comunitat i província", "Buscar centros por comunidade e provincia", "Ikastetxeak erkidegoka eta probintziaka bilatu"),
]
MEDIUM_STATEMENTS = [
    (3, 0, "Me gusta ordenar documentos y llevar archivos", "M'agrada ordenar documents i portar arxius", "Gústame ordenar documentos e levar arquivos", "Dokumentuak ordenatzea eta artxiboak eramatea gustatzen zait"),
    (4, 6, "Me veo atendiendo a clientes en una tienda", "Em veig atenent clients en una botiga", "Véxome atendendo clientes nunha tenda", "Denda batean bezeroei arreta eman nahiko nieke"),
    (4, 0, "Me gustaría preparar escaparates y vender productos", "M'agradaria preparar aparadors i vendre productes", "Gustaríame preparar escaparates e vender produtos", "Erakusleihoak prestatu eta produktuak saldu nahiko nituzke"),
    (2, 0, "Me gusta cuidar plantas, jardines y huertos", "M'agrada cuidar plantes, jardins i horts", "Gústame coidar plantas, xardíns e hortas", "Landareak, lorategiak eta baratzeak zaintzea gustatzen zait"),
    (2, 7, "Me gustaría trabajar en el monte o en un parque natural", "M'agradaria treballar a la muntanya o en un parc natural", "Gustaríame traballar no monte ou nun parque natural", "Mendian edo parke natural batean lan egin nahiko nuke"),
    (2, 0, "Me atrae la vida en el mar: pesca, barcos y acuicultura", "M'atrau la vida a la mar: pesca, vaixells i aqüicultura", "Atráeme a vida no mar: pesca, barcos e acuicultura", "Itsasoko bizitzak erakartzen nau: arrantza, itsasontziak, akuikultura"),
    (0, 0, "Me gusta dibujar, modelar o trabajar el barro", "M'agrada dibuixar, modelar o treballar el fang", "Gústame debuxar, modelar ou traballar o barro", "Marraztea, modelatzea edo buztina lantzea gustatzen zait"),
    (0, 5, "Me interesa cómo se imprimen libros, carteles y revistas", "M'interessa com s'imprimeixen llibres, cartells i revistes", "Interésame como se imprimen libros, carteis e revistas", "Liburuen, kartelen eta aldizkarien inprimaketa interesatzen zait"),
    (0, 0, "Me gustaría mezclar música o grabar vídeos", "M'agradaria mesclar música o gravar vídeos", "Gustaríame mesturar música ou gravar vídeos", "Musika nahastu edo bideoak grabatu nahiko nituzke"),
    (5, 0, "Me gusta hacer instalaciones eléctricas", "M'agrada fer instal·lacions elèctriques", "Gústame facer instalacións eléctricas", "Instalazio elektrikoak egitea gustatzen zait"),
    (5, 0, "Me interesan las antenas, las redes y las telecomunicaciones", "M'interessen les antenes, les xarxes i les telecomunicacions", "Interésanme as antenas, as redes e as telecomunicacións", "Antenak, sareak eta telekomunikazioak interesatzen zaizkit"),
    (5, 0, "Me gusta montar y configurar ordenadores", "M'agrada muntar i configurar ordinadors", "Gústame montar e configurar ordenadores", "Ordenagailuak muntatzea eta konfiguratzea gustatzen zait"),
    (9, 0, "Me gusta reparar motores y vehículos", "M'agrada reparar motors i vehicles", "Gústame reparar motores e vehículos", "Motorrak eta ibilgailuak konpontzea gustatzen zait"),
    (1, 9, "Me gustaría trabajar el metal: cortar, soldar y dar forma", "M'agradaria treballar el metall: tallar, soldar i donar forma", "Gustaríame traballar o metal: cortar, soldar e dar forma", "Metala landu nahiko nuke: moztu, soldatu eta forma eman"),
    (9, 5, "Me interesa mantener máquinas e instalaciones industriales", "M'interessa mantindre màquines i instal·lacions industrials", "Interésame manter máquinas e instalacións industriais", "Makinak eta industria instalazioak mantentzea interesatzen zait"),
    (6, 0, "Me gusta cocinar y preparar platos nuevos", "M'agrada cuinar i preparar plats nous", "Gústame cociñar e preparar pratos novos", "Sukaldatzea eta plater berriak prestatzea gustatzen zait"),
    (6, 0, "Me gustaría hacer pan, pasteles y dulces", "M'agradaria fer pa, pastissos i dolços", "Gustaríame facer pan, bolos e doces", "Ogia, pastelak eta gozokiak egin nahiko nituzke"),
    (6, 4, "Me veo sirviendo en un restaurante o atendiendo a turistas", "Em veig servint en un restaurant o atenent turistes", "Véxome servindo nun restaurante ou atendendo turistas", "Jatetxean zerbitzatu edo turistei arreta eman nahiko nieke"),
    (7, 0, "Me gustaría cuidar a enfermos en un hospital", "M'agradaria cuidar malalts en un hospital", "Gustaríame coidar enfermos nun hospital", "Ospitale batean gaixoak zaindu nahiko nituzke"),
    (7, 0, "Me veo ayudando en una ambulancia o en emergencias", "Em veig ajudant en una ambulància o en emergències", "Véxome axudando nunha ambulancia ou en emerxencias", "Anbulantzian edo larrialdietan lagundu nahiko nuke"),
    (7, 0, "Me gusta peinar, maquillar y cuidar la piel", "M'agrada pentinar, maquillar i cuidar la pell", "Gústame peitear, maquillar e coidar a pel", "Orraztea, makillatzea eta azala zaintzea gustatzen zait"),
    (7, 2, "Me gustaría ser guía de rutas por la montaña", "M'agradaria ser guia de rutes per la muntanya", "Gustaríame ser guía de rutas pola montaña", "Mendiko ibilbideetako gida izan nahiko nuke"),
    (7, 0, "Me gusta ayudar a personas mayores o dependientes", "M'agrada ajudar persones grans o dependents", "Gústame axudar a persoas maiores ou dependentes", "Adinekoei edo mendekotasuna dutenei laguntzea gustatzen zait"),
    (7, 0, "Me gustaría entrenar a un equipo deportivo", "M'agradaria entrenar un equip esportiu", "Gustaríame adestrar un equipo deportivo", "Kirol talde bat entrenatu nahiko nuke"),
    (1, 0, "Me gustaría construir y reformar casas", "M'agradaria construir i reformar cases", "Gustaríame construír e reformar casas", "Etxeak eraiki eta berritu nahiko nituzke"),
    (1, 0, "Me gusta trabajar la madera y hacer muebles", "M'agrada treballar la fusta i fer mobles", "Gústame traballar a madeira e facer mobles", "Zura lantzea eta altzariak egitea gustatzen zait"),
    (1, 5, "Me interesan la calefacción, el frío y el aire acondicionado", "M'interessen la calefacció, el fred i l'aire condicionat", "Interésanme a calefacción, o frío e o aire acondicionado", "Berokuntza, hotza eta aire girotua interesatzen zaizkit"),
    (8, 0, "Me gusta hacer experimentos en un laboratorio", "M'agrada fer experiments en un laboratori", "Gústame facer experimentos nun laboratorio", "Laborategian esperimentuak egitea gustatzen zait"),
    (8, 2, "Me preocupan el agua, los residuos y el medio ambiente", "Em preocupen l'aigua, els residus i el medi ambient", "Preocúpanme a auga, os residuos e o medio ambiente", "Ura, hondakinak eta ingurumena kezkatzen naute"),
    (0, 0, "Me gusta la moda: diseñar y coser ropa", "M'agrada la moda: dissenyar i cosir roba", "Gústame a moda: deseñar e coser roupa", "Moda gustatzen zait: arropa diseinatu eta josi"),
]

# "cuestion": 110 statements (weight digit, kind digit, text in four languages). 1-13: one per
# itinerary; 14-22: a second one for itineraries 1-9; 23-34: two per advice area 14-19; 35:
# general; 36-100: five per itinerary 1-13; 101-106: one per advice area; 107-110: other
# interests (category 20). Kinds: 2 no/yes, 3 nothing..a lot (4), 4 never..always, 5 five grades.
STATEMENTS = [
    (4, 3, "Me interesa saber cómo funciona la naturaleza", "M'interessa saber com funciona la natura", "Interésame saber como funciona a natureza", "Natura nola dabilen jakiteak interesatzen dit"),
    (4, 3, "Me gusta practicar deporte casi todos los días", "M'agrada practicar esport quasi cada dia", "Gústame practicar deporte case todos os días", "Ia egunero kirola egitea gustatzen zait"),
    (4, 3, "Me atrae cuidar la salud de otras personas", "M'atrau tenir cura de la salut d'altres", "Atráeme coidar a saúde doutras persoas", "Besteen osasuna zaintzeak erakartzen nau"),
    (4, 3, "Disfruto montando y desmontando aparatos", "Gaudisc muntant i desmuntant aparells", "Gozo montando e desmontando aparellos", "Gailuak muntatzen eta desmuntatzen gozatzen dut"),
    (4, 3, "Me interesa cómo funcionan las empresas", "M'interessa com funcionen les empreses", "Interésame como funcionan as empresas", "Enpresak nola dabiltzan interesatzen zait"),
    (4, 3, "Me interesan las leyes y la política", "M'interessen les lleis i la política", "Interésanme as leis e a política", "Legeak eta politika interesatzen zaizkit"),
    (4, 3, "Me gustaría enseñar o ayudar a otras personas", "M'agradaria ensenyar o ajudar altres persones", "Gustaríame ensinar ou axudar outras persoas", "Besteei irakatsi edo lagundu nahiko nieke"),
    (4, 3, "Disfruto leyendo sobre historia y filosofía", "Gaudisc llegint sobre història i filosofia", "Gozo lendo sobre historia e filosofía", "Historia eta filosofia irakurtzea atsegin dut"),
    (4, 3, "Aprendo idiomas con facilidad y gusto", "Aprenc idiomes amb facilitat i gust", "Aprendo idiomas con facilidade e gusto", "Hizkuntzak erraz eta gustura ikasten ditut"),
    (4, 3, "Me interesa cómo vive y piensa la sociedad", "M'interessa com viu i pensa la societat", "Interésame como vive e pensa a sociedade", "Gizartearen bizimodua interesatzen zait"),
    (4, 3, "Disfruto dibujando, pintando o modelando", "Gaudisc dibuixant, pintant o modelant", "Gozo debuxando, pintando ou modelando", "Marrazten, margotzen edo modelatzen gozatzen dut"),
    (4, 3, "Me gusta la música, el teatro o la danza", "M'agrada la música, el teatre o la dansa", "Gústame a música, o teatro ou a danza", "Musika, antzerkia edo dantza gustatzen zaizkit"),
    (4, 3, "Me atraen la fotografía, el cine y el diseño", "M'atrauen la fotografia, el cine i el disseny", "Atráenme a fotografía, o cine e o deseño", "Argazkiak, zinema eta diseinua ditut gustuko"),
    (3, 3, "Las Matemáticas y la Física se me dan bien", "Les Matemàtiques i la Física se'm donen bé", "As Matemáticas e a Física dánseme ben", "Matematikan eta Fisikan ondo moldatzen naiz"),
    (3, 3, "Me gustaría trabajar como entrenador/a", "M'agradaria treballar com a entrenador/a", "Gustaríame traballar como adestrador/a", "Entrenatzaile lan egitea gustatuko litzaidake"),
    (3, 3, "Me interesan la Biología y la Química", "M'interessen la Biologia i la Química", "Interésanme a Bioloxía e a Química", "Biologia eta Kimika interesatzen zaizkit"),
    (3, 3, "Me gusta programar o usar la tecnología", "M'agrada programar o fer servir la tecnologia", "Gústame programar ou usar a tecnoloxía", "Programatzea eta teknologia gustuko ditut"),
    (3, 3, "Me gustaría llevar mi propio negocio", "M'agradaria portar el meu propi negoci", "Gustaríame levar o meu propio negocio", "Nire negozioa izatea gustatuko litzaidake"),
    (3, 3, "Me gusta debatir y defender mis ideas", "M'agrada debatre i defensar les meues idees", "Gústame debater e defender as miñas ideas", "Eztabaidatzea eta ideiak defendatzea atsegin dut"),
    (3, 3, "Me preocupan las personas con dificultades", "Em preocupen les persones amb dificultats", "Preocúpanme as persoas con dificultades", "Zailtasunak dituztenak kezkatzen naute"),
    (3, 3, "Me gusta escribir textos y redacciones", "M'agrada escriure textos i redaccions", "Gústame escribir textos e redaccións", "Testuak eta idazlanak idaztea gustatzen zait"),
    (3, 3, "Me gustaría vivir o estudiar en otro país", "M'agradaria viure o estudiar en un altre país", "Gustaríame vivir ou estudar noutro país", "Atzerrian bizi edo ikasi nahiko nuke"),
    (3, 4, "Estudio cada día un rato fijo", "Estudie cada dia una estona fixa", "Estudo cada día un anaco fixo", "Egunero denbora finko bat ikasten dut"),
    (3, 4, "Hago esquemas o resúmenes de los temas", "Faig esquemes o resums dels temes", "Fago esquemas ou resumos dos temas", "Gaien eskemak edo laburpenak egiten ditut"),
    (3, 4, "Entiendo bien lo que leo a la primera", "Entenc bé el que llig a la primera", "Entendo ben o que leo á primeira", "Irakurtzen dudana lehen aldian ulertzen dut"),
    (3, 4, "Me expreso con claridad al escribir", "M'expresse amb claredat en escriure", "Exprésome con claridade ao escribir", "Idaztean argi adierazten naiz"),
    (3, 4, "Resuelvo problemas de Matemáticas sin ayuda", "Resolc problemes de Matemàtiques sense ajuda", "Resolvo problemas de Matemáticas sen axuda", "Matematika ariketak bakarrik ebazten ditut"),
    (3, 4, "Razono los pasos antes de calcular", "Raone els passos abans de calcular", "Razoo os pasos antes de calcular", "Kalkulatu aurretik urratsak arrazoitzen ditut"),
    (3, 4, "Entiendo textos sencillos en inglés", "Entenc textos senzills en anglés", "Entendo textos sinxelos en inglés", "Ingelesezko testu errazak ulertzen ditut"),
    (3, 4, "Me atrevo a hablar en otro idioma", "M'atrevisc a parlar en un altre idioma", "Atrévome a falar noutro idioma", "Beste hizkuntzan hitz egitera ausartzen naiz"),
    (3, 4, "Planifico mis tareas con una agenda", "Planifique les meues tasques amb una agenda", "Planifico as miñas tarefas cunha axenda", "Nire zereginak agenda batekin antolatzen ditut"),
    (3, 4, "Entrego los trabajos a tiempo", "Lliure els treballs a temps", "Entrego os traballos a tempo", "Lanak garaiz entregatzen ditut"),
    (3, 4, "Termino lo que empiezo aunque cueste", "Acabe el que comence encara que coste", "Remato o que empezo aínda que custe", "Hasten dudana amaitzen dut, kosta arren"),
    (3, 4, "Estudiar me ayuda a lograr lo que quiero", "Estudiar m'ajuda a aconseguir el que vull", "Estudar axúdame a lograr o que quero", "Ikasteak nahi dudana lortzen laguntzen dit"),
    (5, 2, "Quiero seguir estudiando después de la ESO", "Vull continuar estudiant després de l'ESO", "Quero seguir estudando despois da ESO", "DBHren ondoren ikasten jarraitu nahi dut"),
    # 36-40 científico-tecnológico
    (8, 5, "Me gustaría investigar en un laboratorio", "M'agradaria investigar en un laboratori", "Gustaríame investigar nun laboratorio", "Laborategi batean ikertu nahiko nuke"),
    (4, 3, "Busco la explicación de lo que observo", "Busque l'explicació del que observe", "Busco a explicación do que observo", "Ikusten dudanaren azalpena bilatzen dut"),
    (4, 3, "Me interesan la astronomía y el espacio", "M'interessen l'astronomia i l'espai", "Interésanme a astronomía e o espazo", "Astronomia eta espazioa interesatzen zaizkit"),
    (4, 3, "Disfruto con los retos de lógica", "Gaudisc amb els reptes de lògica", "Gozo cos retos de lóxica", "Logika erronkekin gozatzen dut"),
    (4, 4, "Leo noticias de ciencia con interés", "Llig notícies de ciència amb interés", "Leo noticias de ciencia con interese", "Zientzia albisteak interesez irakurtzen ditut"),
    # 41-45 deportivo
    (8, 5, "Conozco las reglas de muchos deportes", "Conec les regles de molts esports", "Coñezo as regras de moitos deportes", "Kirol askoren arauak ezagutzen ditut"),
    (4, 3, "Me gusta organizar juegos y actividades", "M'agrada organitzar jocs i activitats", "Gústame organizar xogos e actividades", "Jolasak eta jarduerak antolatzea gustatzen zait"),
    (4, 4, "Cuido mi alimentación y mi forma física", "Cuide la meua alimentació i la forma física", "Coido a miña alimentación e forma física", "Nire elikadura eta sasoia zaintzen ditut"),
    (4, 3, "Me gustan las actividades al aire libre", "M'agraden les activitats a l'aire lliure", "Gústanme as actividades ao aire libre", "Aire zabaleko jarduerak gustatzen zaizkit"),
    (4, 3, "Me veo trabajando en un club o gimnasio", "Em veig treballant en un club o gimnàs", "Véxome traballando nun club ou ximnasio", "Klub edo gimnasio batean lan egingo nuke"),
    # 46-50 ciencias de la salud
    (8, 5, "Me interesa cómo funciona el cuerpo humano", "M'interessa com funciona el cos humà", "Interésame como funciona o corpo humano", "Giza gorputza nola dabilen interesatzen zait"),
    (4, 2, "Aguanto bien ver heridas o sangre", "Suporte bé veure ferides o sang", "Aturo ben ver feridas ou sangue", "Zauriak edo odola ikusteak ez nau asaldatzen"),
    (4, 3, "Me gustaría trabajar en un hospital", "M'agradaria treballar en un hospital", "Gustaríame traballar nun hospital", "Ospitale batean lan egin nahiko nuke"),
    (4, 3, "Me interesan los temas de nutrición", "M'interessen els temes de nutrició", "Interésanme os temas de nutrición", "Nutrizio gaiak interesatzen zaizkit"),
    (4, 4, "Sé mantener la calma en una emergencia", "Sé mantindre la calma en una emergència", "Sei manter a calma nunha emerxencia", "Larrialdi batean lasai egoten badakit"),
    # 51-55 tecnológico e ingenierías
    (8, 5, "Me gusta diseñar y construir cosas", "M'agrada dissenyar i construir coses", "Gústame deseñar e construír cousas", "Gauzak diseinatzea eta eraikitzea gustatzen zait"),
    (4, 3, "Me interesan los motores y las máquinas", "M'interessen els motors i les màquines", "Interésanme os motores e as máquinas", "Motorrak eta makinak interesatzen zaizkit"),
    (4, 3, "Me gusta el Dibujo Técnico", "M'agrada el Dibuix Tècnic", "Gústame o Debuxo Técnico", "Marrazketa Teknikoa gustatzen zait"),
    (4, 3, "Me atraen la robótica y la electrónica", "M'atrauen la robòtica i l'electrònica", "Atráenme a robótica e a electrónica", "Robotikak eta elektronikak erakartzen naute"),
    (4, 3, "Me gustaría ser ingeniero/a o arquitecto/a", "M'agradaria ser enginyer/a o arquitecte/a", "Gustaríame ser enxeñeiro/a ou arquitecto/a", "Ingeniari edo arkitekto izan nahiko nuke"),
    # 56-60 económico-empresarial
    (8, 5, "Me gusta llevar las cuentas y el ahorro", "M'agrada portar els comptes i l'estalvi", "Gústame levar as contas e o aforro", "Kontuak eta aurrezkiak eramatea gustatzen zait"),
    (4, 4, "Sigo las noticias de economía", "Seguisc les notícies d'economia", "Sigo as noticias de economía", "Ekonomia albisteak jarraitzen ditut"),
    (4, 3, "Me gustaría dirigir un equipo de trabajo", "M'agradaria dirigir un equip de treball", "Gustaríame dirixir un equipo de traballo", "Lan talde bat zuzendu nahiko nuke"),
    (4, 3, "Se me da bien vender o convencer", "Se'm dona bé vendre o convéncer", "Dáseme ben vender ou convencer", "Saltzen edo konbentzitzen trebea naiz"),
    (4, 3, "Me interesan el marketing y la publicidad", "M'interessen el màrqueting i la publicitat", "Interésanme o márketing e a publicidade", "Marketina eta publizitatea interesatzen zaizkit"),
    # 61-65 jurídico-político
    (8, 5, "Me interesa cómo se hacen las leyes", "M'interessa com es fan les lleis", "Interésame como se fan as leis", "Legeak nola egiten diren interesatzen zait"),
    (4, 4, "Defiendo a quien sufre una injusticia", "Defense qui pateix una injustícia", "Defendo a quen sofre unha inxustiza", "Bidegabekeria jasaten duena defendatzen dut"),
    (4, 4, "Sigo la actualidad política", "Seguisc l'actualitat política", "Sigo a actualidade política", "Gaurkotasun politikoa jarraitzen dut"),
    (4, 3, "Me gustaría ser abogado/a o juez/a", "M'agradaria ser advocat/da o jutge/essa", "Gustaríame ser avogado/a ou xuíz/a", "Abokatu edo epaile izan nahiko nuke"),
    (4, 3, "Me interesan los derechos humanos", "M'interessen els drets humans", "Interésanme os dereitos humanos", "Giza eskubideak interesatzen zaizkit"),
    # 66-70 educativo y social
    (8, 5, "Tengo paciencia con los niños y niñas", "Tinc paciència amb els xiquets i xiquetes", "Teño paciencia cos nenos e nenas", "Pazientzia dut haurrekin"),
    (4, 3, "Me gusta explicar las cosas a los demás", "M'agrada explicar les coses als altres", "Gústame explicar as cousas aos demais", "Besteei gauzak azaltzea gustatzen zait"),
    (4, 2, "Participo en voluntariado o asociaciones", "Participe en voluntariat o associacions", "Participo en voluntariado ou asociacións", "Boluntariotzan edo elkarteetan parte hartzen dut"),
    (4, 3, "Me gustaría ser maestro/a o profesor/a", "M'agradaria ser mestre/a o professor/a", "Gustaríame ser mestre/a ou profesor/a", "Irakasle izan nahiko nuke"),
    (4, 4, "Escucho a mis amigos cuando tienen problemas", "Escolte els amics quan tenen problemes", "Escoito aos amigos cando teñen problemas", "Lagunei entzuten diet arazoak dituztenean"),
    # 71-75 humanístico
    (8, 5, "Me gusta visitar museos y monumentos", "M'agrada visitar museus i monuments", "Gústame visitar museos e monumentos", "Museoak eta monumentuak bisitatzea atsegin dut"),
    (4, 3, "Me interesan las culturas antiguas", "M'interessen les cultures antigues", "Interésanme as culturas antigas", "Antzinako kulturak interesatzen zaizkit"),
    (4, 4, "Me hago preguntas sobre el sentido de la vida", "Em faig preguntes sobre el sentit de la vida", "Fágome preguntas sobre o sentido da vida", "Bizitzaren zentzuaz galdetzen diot neure buruari"),
    (4, 3, "Me gustaría estudiar Latín o Griego", "M'agradaria estudiar Llatí o Grec", "Gustaríame estudar Latín ou Grego", "Latina edo Grekoa ikasi nahiko nuke"),
    (4, 3, "Disfruto leyendo novelas y poesía", "Gaudisc llegint novel·les i poesia", "Gozo lendo novelas e poesía", "Eleberriak eta poesia irakurtzen gozatzen dut"),
    # 76-80 lenguas y comunicación
    (8, 5, "Me gustaría ser periodista", "M'agradaria ser periodista", "Gustaríame ser xornalista", "Kazetari izan nahiko nuke"),
    (4, 4, "Veo series y películas en versión original", "Veig sèries i pel·lícules en versió original", "Vexo series e películas en versión orixinal", "Filmak jatorrizko bertsioan ikusten ditut"),
    (4, 3, "Me gusta hablar en público", "M'agrada parlar en públic", "Gústame falar en público", "Jendaurrean hitz egitea gustatzen zait"),
    (4, 3, "Me interesan las redes y los medios", "M'interessen les xarxes i els mitjans", "Interésanme as redes e os medios", "Sareak eta hedabideak interesatzen zaizkit"),
    (4, 3, "Me gustaría traducir textos de otros idiomas", "M'agradaria traduir textos d'altres idiomes", "Gustaríame traducir textos doutros idiomas", "Beste hizkuntzetako testuak itzuli nahi nituzke"),
    # 81-85 ciencias sociales y humanidades
    (8, 5, "Me interesa la geografía de otros países", "M'interessa la geografia d'altres països", "Interésame a xeografía doutros países", "Beste herrialdeen geografia interesatzen zait"),
    (4, 4, "Pienso en las causas de la pobreza", "Pense en les causes de la pobresa", "Penso nas causas da pobreza", "Pobreziaren zergatiez pentsatzen dut"),
    (4, 3, "Me gustaría estudiar cómo pensamos", "M'agradaria estudiar com pensem", "Gustaríame estudar como pensamos", "Nola pentsatzen dugun ikasi nahiko nuke"),
    (4, 3, "Me interesan la historia y el arte", "M'interessen la història i l'art", "Interésanme a historia e a arte", "Historia eta artea interesatzen zaizkit"),
    (4, 4, "Participo en debates sobre temas sociales", "Participe en debats sobre temes socials", "Participo en debates sobre temas sociais", "Gizarte gaiei buruzko eztabaidetan aritzen naiz"),
    # 86-90 artes plásticas y diseño
    (8, 5, "Dibujo en mis ratos libres", "Dibuixe en les estones lliures", "Debuxo nos meus ratos libres", "Aisialdian marrazten dut"),
    (4, 4, "Me fijo en el diseño de objetos y ropa", "Em fixe en el disseny d'objectes i roba", "Fíxome no deseño de obxectos e roupa", "Objektu eta arropen diseinua begiratzen dut"),
    (4, 3, "Me gusta trabajar con las manos", "M'agrada treballar amb les mans", "Gústame traballar coas mans", "Eskuekin lan egitea gustatzen zait"),
    (4, 3, "Me gustaría exponer mis obras", "M'agradaria exposar les meues obres", "Gustaríame expoñer as miñas obras", "Nire lanak erakutsi nahiko nituzke"),
    (4, 3, "Me interesa la historia del arte", "M'interessa la història de l'art", "Interésame a historia da arte", "Artearen historia interesatzen zait"),
    # 91-95 música y artes escénicas
    (8, 5, "Toco un instrumento o canto", "Toque un instrument o cante", "Toco un instrumento ou canto", "Instrumentu bat jotzen dut edo abesten dut"),
    (4, 3, "Me gusta actuar delante de la gente", "M'agrada actuar davant de la gent", "Gústame actuar diante da xente", "Jendaurrean antzeztea gustatzen zait"),
    (4, 4, "Bailo siempre que puedo", "Balle sempre que puc", "Baileo sempre que podo", "Ahal dudan guztietan dantzatzen dut"),
    (4, 3, "Iría a un conservatorio o escuela de teatro", "Aniria a un conservatori o escola de teatre", "Iría a un conservatorio ou escola de teatro", "Kontserbatorio edo antzerki eskolan ikasiko nuke"),
    (4, 4, "Voy a conciertos y obras de teatro", "Vaig a concerts i obres de teatre", "Vou a concertos e obras de teatro", "Kontzertuetara eta antzerkira joaten naiz"),
    # 96-100 imagen y artes aplicadas
    (8, 5, "Hago fotos o vídeos con cuidado", "Faig fotos o vídeos amb cura", "Fago fotos ou vídeos con coidado", "Argazkiak edo bideoak arretaz egiten ditut"),
    (4, 3, "Me gustaría trabajar en cine o televisión", "M'agradaria treballar en cine o televisió", "Gustaríame traballar en cine ou televisión", "Zineman edo telebistan lan egin nahiko nuke"),
    (4, 4, "Edito imágenes o sonido con el ordenador", "Edite imatges o so amb l'ordinador", "Edito imaxes ou son co ordenador", "Irudiak edo soinua ordenagailuz editatzen ditut"),
    (4, 3, "Me interesan el cómic y la animación", "M'interessen el còmic i l'animació", "Interésanme o cómic e a animación", "Komikia eta animazioa interesatzen zaizkit"),
    (4, 3, "Me atrae el diseño de páginas web", "M'atrau el disseny de pàgines web", "Atráeme o deseño de páxinas web", "Web orrien diseinuak erakartzen nau"),
    # 101-106 advice areas
    (3, 4, "Repaso lo estudiado antes de un examen", "Repasse el que he estudiat abans d'un examen", "Repaso o estudado antes dun exame", "Azterketa aurretik ikasitakoa errepasatzen dut"),
    (3, 4, "Busco en el diccionario las palabras nuevas", "Busque al diccionari les paraules noves", "Busco no dicionario as palabras novas", "Hitz berriak hiztegian bilatzen ditut"),
    (3, 4, "Compruebo los resultados de mis problemas", "Comprove els resultats dels meus problemes", "Comprobo os resultados dos meus problemas", "Nire ariketen emaitzak egiaztatzen ditut"),
    (3, 4, "Escucho canciones o podcasts en otro idioma", "Escolte cançons o pòdcasts en un altre idioma", "Escoito cancións ou pódcasts noutro idioma", "Beste hizkuntzako abestiak entzuten ditut"),
    (3, 4, "Reparto mi tiempo entre estudio y ocio", "Repartisc el temps entre estudi i oci", "Reparto o tempo entre estudo e lecer", "Ikasteko eta aisiarako denbora banatzen dut"),
    (3, 4, "Me pongo metas y trabajo para cumplirlas", "Em pose metes i treballe per complir-les", "Póñome metas e traballo para cumprilas", "Helburuak jarri eta betetzeko lan egiten dut"),
    # 107-110 other interests
    (2, 3, "Me gusta cocinar y probar recetas", "M'agrada cuinar i provar receptes", "Gústame cociñar e probar receitas", "Sukaldatzea eta errezetak probatzea atsegin dut"),
    (2, 3, "Me gusta cuidar plantas o animales", "M'agrada cuidar plantes o animals", "Gústame coidar plantas ou animais", "Landareak edo animaliak zaintzea gustatzen zait"),
    (2, 3, "Me interesan los viajes y el turismo", "M'interessen els viatges i el turisme", "Interésanme as viaxes e o turismo", "Bidaiak eta turismoa interesatzen zaizkit"),
    (2, 3, "Me gusta reparar cosas de casa", "M'agrada reparar coses de casa", "Gústame arranxar cousas da casa", "Etxeko gauzak konpontzea gustatzen zait"),
]
