# What each degree is about, for its description in "grados.txt": "degree | materias".
FOCUS = """
Bellas Artes|dibujo, pintura, escultura, grabado, fotografía y arte contemporáneo
Diseño|proyectos de diseño gráfico, de producto y de espacios, color, tipografía y maquetación
Diseño de Moda|patronaje, confección, historia de la indumentaria, tendencias y colecciones
Diseño Multimedia y Gráfico|identidad visual, diseño web, animación, ilustración digital y edición
Conservación y Restauración de Bienes Culturales|química de materiales, técnicas artísticas, diagnóstico y tratamiento de obras
Artes Escénicas|interpretación, voz, movimiento, dramaturgia y dirección escénica
Música|armonía, análisis, historia de la música, instrumento y práctica de conjunto
Cine|guion, dirección, fotografía cinematográfica, montaje y producción
Animación|dibujo, guion gráfico, modelado y animación 2D y 3D
Fotografía y Creación Audiovisual|técnica fotográfica, iluminación, vídeo, edición y proyectos artísticos
Historia|Prehistoria, Historia Antigua, Medieval, Moderna y Contemporánea y sus fuentes
Historia del Arte|arte de todas las épocas, iconografía, museos y patrimonio
Geografía y Ordenación del Territorio|geografía física y humana, cartografía, sistemas de información geográfica y planificación
Arqueología|métodos de excavación, prehistoria, arqueología clásica y gestión del patrimonio
Gestión Cultural|políticas culturales, producción de eventos, marketing cultural y patrimonio
Historia y Ciencias de la Música|historia de la música, musicología, etnomusicología y documentación musical
Estudios Ingleses|lengua inglesa, lingüística, literaturas en inglés y traducción
Filología Hispánica|lengua española, gramática, literatura española e hispanoamericana
Filología Catalana|lengua catalana, gramática, literatura catalana y sociolingüística
Filología Gallega|lengua gallega, gramática, literatura gallega y sociolingüística
Estudios Vascos|lengua vasca, gramática, literatura en euskera y cultura vasca
Filología Clásica|latín, griego, literatura y cultura de Grecia y Roma
Lenguas Modernas y sus Literaturas|dos lenguas modernas, sus literaturas y la comunicación intercultural
Traducción e Interpretación|dos lenguas extranjeras, traducción especializada e interpretación
Estudios Árabes e Islámicos|lengua árabe, historia y cultura del mundo árabe e islámico
Estudios de Asia Oriental|lengua china o japonesa, historia, economía y sociedad de Asia Oriental
Lingüística|fonética, gramática, semántica, lingüística computacional y adquisición del lenguaje
Filosofía|lógica, ética, metafísica, historia de la filosofía y filosofía de la ciencia
Humanidades|historia, arte, literatura, pensamiento y gestión cultural
Antropología Social y Cultural|parentesco, religión, etnografía, migraciones y trabajo de campo
Ciencias de las Religiones|historia de las religiones, textos sagrados y diálogo intercultural
Información y Documentación|archivos, bibliotecas, gestión documental y bases de datos
Matemáticas|álgebra, análisis, geometría, estadística, cálculo numérico y programación
Física|mecánica, electromagnetismo, óptica, física cuántica y astrofísica
Estadística|probabilidad, inferencia, muestreo, análisis de datos y programación estadística
Ciencia de Datos|estadística, programación, bases de datos y aprendizaje automático
Matemáticas y Física|los contenidos de los dos grados de forma coordinada
Matemática Computacional|matemáticas, algoritmos, programación y simulación numérica
Óptica y Optometría|óptica física y geométrica, visión, lentes de contacto y optometría
Biología|botánica, zoología, genética, ecología, fisiología y biología celular
Bioquímica|química biológica, metabolismo, biología molecular y técnicas de laboratorio
Biotecnología|biología molecular, ingeniería genética, microbiología y bioprocesos
Genética|genética molecular, genómica, genética humana y bioinformática
Microbiología|bacterias, virus y hongos, inmunología y microbiología industrial
Biología Sanitaria|fisiología humana, microbiología clínica, inmunología y análisis clínicos
Química|química general, orgánica, inorgánica, analítica y física, y experimentación
Bioinformática|biología molecular, programación, estadística y análisis de datos genómicos
Ciencia y Tecnología de los Alimentos|química y microbiología de alimentos, procesos de conservación y calidad
Geología|mineralogía, petrología, paleontología, geología estructural y recursos naturales
Ciencias Ambientales|ecología, contaminación, gestión de residuos, energía y evaluación ambiental
Ciencias del Mar|oceanografía, biología marina, geología marina y gestión del litoral
Biología Ambiental|ecología, biodiversidad, conservación de especies y gestión de espacios naturales
Administración y Dirección de Empresas|contabilidad, finanzas, marketing, dirección estratégica y recursos humanos
Economía|microeconomía, macroeconomía, econometría, economía pública e internacional
Finanzas y Contabilidad|contabilidad financiera, auditoría, mercados financieros y fiscalidad
Marketing e Investigación de Mercados|comportamiento del consumidor, investigación comercial, publicidad y venta digital
Comercio|distribución comercial, logística, comercio exterior y comercio electrónico
Negocios Internacionales|comercio internacional, finanzas internacionales, idiomas y estrategia global
Relaciones Laborales y Recursos Humanos|derecho del trabajo, seguridad social, selección y gestión de personas
Gestión y Administración Pública|derecho administrativo, gestión pública, presupuestos y políticas públicas
Economía y Negocios Digitales|economía, analítica de datos, comercio electrónico y modelos de negocio digitales
Ciencias Actuariales y Financieras|matemática actuarial, seguros, riesgos financieros y estadística
Emprendimiento e Innovación|creación de empresas, innovación, financiación y gestión de proyectos
Derecho|derecho civil, penal, constitucional, administrativo, mercantil y laboral
Ciencias Políticas y de la Administración|teoría política, sistemas políticos, administración pública y análisis electoral
Criminología|criminología, derecho penal, psicología criminal y política criminal
Relaciones Internacionales|derecho internacional, política exterior, economía mundial e idiomas
Filosofía, Política y Economía|filosofía, ciencia política y economía con un enfoque común
Seguridad y Control de Riesgos|prevención de riesgos, seguridad privada, protección de datos y gestión de crisis
Gestión de la Seguridad Pública|seguridad ciudadana, emergencias, derecho y gestión de cuerpos de seguridad
Maestro en Educación Infantil|desarrollo infantil, didáctica de 0 a 6 años, expresión y juego
Maestro en Educación Primaria|didáctica de las áreas de Primaria, psicología del aprendizaje y menciones
Pedagogía|teoría de la educación, orientación, diseño de programas y evaluación
Educación Social|intervención socioeducativa, animación, exclusión social y mediación
Educación Primaria (bilingüe)|didáctica de Primaria con gran parte de las materias en inglés
Periodismo|redacción periodística, información en radio, televisión e Internet y ética
Comunicación Audiovisual|guion, realización, producción y montaje de cine, radio y televisión
Publicidad y Relaciones Públicas|creatividad publicitaria, planificación de medios y comunicación corporativa
Comunicación|teoría de la comunicación, medios, redes sociales y comunicación de organizaciones
Comunicación Digital|redes sociales, contenidos digitales, analítica web y marketing en línea
Protocolo y Organización de Eventos|protocolo oficial y empresarial, organización de eventos y comunicación
Sociología|teoría sociológica, métodos de investigación social, estadística y demografía
Trabajo Social|servicios sociales, intervención con personas y familias, derecho y políticas sociales
Ciencias del Trabajo|mercado de trabajo, políticas de empleo, organización del trabajo y recursos humanos
Igualdad de Género|teoría feminista, políticas de igualdad, prevención de la violencia y derecho
Desarrollo Local y Cooperación|desarrollo territorial, cooperación internacional y gestión de proyectos
Turismo|gestión de empresas turísticas, destinos, marketing turístico e idiomas
Ciencias de la Actividad Física y del Deporte|fisiología del ejercicio, entrenamiento, didáctica de la educación física y gestión deportiva
Gastronomía y Artes Culinarias|técnicas culinarias, ciencia de los alimentos, gestión de restaurantes e innovación
Dirección Hotelera|gestión hotelera, alojamiento, restauración, marketing e idiomas
Gestión Deportiva|gestión de instalaciones y eventos deportivos, marketing y derecho del deporte
Ciencias Policiales|derecho, técnicas policiales, investigación criminal y seguridad ciudadana
Gestión Aeronáutica|gestión de aeropuertos y compañías aéreas, tráfico aéreo y logística
Fundamentos de la Arquitectura|proyectos arquitectónicos, dibujo, estructuras, construcción y urbanismo
Arquitectura Técnica y Edificación|construcción, materiales, estructuras, instalaciones y dirección de obra
Paisajismo|diseño del paisaje, botánica, jardinería y ordenación del territorio
Diseño de Interiores|proyectos de interiores, materiales, iluminación y mobiliario
Urbanismo y Ordenación Territorial|planeamiento urbano, geografía, derecho urbanístico y movilidad
Ingeniería en Tecnologías Industriales|matemáticas, física, mecánica, electricidad, electrónica, termodinámica y materiales
Ingeniería Mecánica|mecánica, diseño de máquinas, fabricación, termotecnia y fluidos
Ingeniería Eléctrica|circuitos, máquinas eléctricas, redes de energía e instalaciones
Ingeniería Electrónica Industrial y Automática|electrónica, control automático, robótica e informática industrial
Ingeniería Química|operaciones de separación, reactores químicos, control de procesos y medio ambiente
Ingeniería de la Energía|energías renovables, centrales, redes eléctricas y eficiencia energética
Ingeniería de Organización Industrial|organización de la producción, logística, calidad y dirección de operaciones
Ingeniería en Diseño Industrial|diseño de producto, ergonomía, materiales, prototipos y fabricación
Ingeniería Biomédica|electrónica médica, biomecánica, imagen médica y biomateriales
Ingeniería de Materiales|estructura y propiedades de los materiales, metales, polímeros y cerámicos
Ingeniería en Automoción|vehículos, motores, dinámica del automóvil y vehículos eléctricos
Ingeniería Robótica|robótica, visión artificial, control, electrónica y programación
Ingeniería Textil|fibras, tejidos, procesos textiles y diseño de producto textil
Ingeniería Informática|programación, estructuras de datos, sistemas operativos, redes y bases de datos
Ingeniería del Software|programación, diseño y pruebas de software, gestión de proyectos y calidad
Ingeniería de Computadores|arquitectura de computadores, sistemas empotrados, redes y sistemas operativos
Ingeniería de Tecnologías de Telecomunicación|señales, electrónica, redes, comunicaciones móviles y antenas
Ingeniería de Sistemas de Telecomunicación|sistemas de comunicación, radiofrecuencia, satélites y redes
Ingeniería de Sistemas Audiovisuales|tratamiento de audio y vídeo, acústica, televisión digital y redes
Ingeniería de Datos e Inteligencia Artificial|aprendizaje automático, estadística, bases de datos y sistemas inteligentes
Ingeniería de la Ciberseguridad|criptografía, seguridad de redes y sistemas, análisis forense y normativa
Diseño y Desarrollo de Videojuegos|programación de juegos, motores gráficos, diseño de niveles y arte digital
Ingeniería Multimedia|programación, gráficos por ordenador, desarrollo web y aplicaciones interactivas
Sistemas de Información|bases de datos, análisis de sistemas, gestión de las tecnologías de la información
Ingeniería Civil|estructuras, geotecnia, hidráulica, carreteras y construcción
Tecnología de la Ingeniería Civil|estructuras, hidráulica, transportes, obras marítimas y urbanismo
Ingeniería Geomática y Topografía|topografía, geodesia, fotogrametría, cartografía y teledetección
Ingeniería de Minas y Energía|geología aplicada, laboreo de minas, explosivos, combustibles y energía
Ingeniería Ambiental|tratamiento de aguas y residuos, contaminación atmosférica y evaluación ambiental
Ingeniería Agrícola|producción vegetal y animal, maquinaria, riegos y construcciones rurales
Ingeniería Agroalimentaria|producción agraria, tecnología de los alimentos y gestión de empresas agroalimentarias
Ingeniería Forestal y del Medio Natural|gestión de montes, incendios forestales, hidrología y conservación
Enología|viticultura, química del vino, elaboración, análisis sensorial y comercialización
Ingeniería Agronómica|agronomía, fitotecnia, zootecnia, economía agraria y medio ambiente
Ingeniería de las Industrias Agrarias y Alimentarias|procesos de la industria alimentaria, calidad y seguridad alimentaria
Ingeniería Aeroespacial|aerodinámica, estructuras aeronáuticas, propulsión y navegación aérea
Ingeniería Naval y Oceánica|arquitectura naval, construcción de buques, propulsión y estructuras marinas
Náutica y Transporte Marítimo|navegación, maniobra, seguridad marítima y gestión del transporte por mar
Ingeniería Marina|máquinas del buque, propulsión, electricidad naval y mantenimiento
Piloto de Aviación Comercial y Operaciones Aéreas|vuelo, meteorología, navegación, normativa aérea y prácticas en simulador
Ingeniería de Sistemas de Defensa|electrónica, telecomunicaciones, sistemas de armas y seguridad
Medicina|anatomía, fisiología, farmacología, patología, cirugía y prácticas clínicas
Odontología|anatomía oral, prótesis, ortodoncia, cirugía bucal y prácticas clínicas
Podología|anatomía del pie, biomecánica, ortopodología y cirugía podológica
Ciencias Biomédicas|biología molecular, fisiología, inmunología e investigación biomédica
Enfermería|cuidados de enfermería, anatomía, farmacología, salud pública y prácticas clínicas
Fisioterapia|anatomía, biomecánica, terapia manual, ejercicio terapéutico y rehabilitación
Terapia Ocupacional|actividades terapéuticas, rehabilitación, autonomía personal y ayudas técnicas
Logopedia|lenguaje, voz, audición, deglución y su evaluación y tratamiento
Óptica y Optometría Clínica|optometría clínica, contactología, visión binocular y salud ocular
Paramedicina|atención sanitaria urgente, emergencias, soporte vital y transporte sanitario
Psicología|procesos psicológicos, desarrollo, personalidad, psicopatología y evaluación
Neurociencia|neuroanatomía, neurofisiología, cognición, psicobiología e investigación
Farmacia|química, farmacología, tecnología farmacéutica, análisis clínicos y atención farmacéutica
Nutrición Humana y Dietética|nutrición, dietética, bromatología, dietoterapia y salud pública
Veterinaria|anatomía animal, patología, cirugía, producción animal y seguridad alimentaria
Ciencias Gastronómicas y Nutrición|nutrición, ciencia culinaria, seguridad alimentaria y gastronomía
Tecnología Farmacéutica|formulación, fabricación de medicamentos, control de calidad y normativa
Ciencia y Salud Animal|biología animal, sanidad animal, bienestar animal y producción
Diseño de Producto|ergonomía, materiales, modelado 3D, prototipos y diseño sostenible
Danza|técnica de danza, coreografía, historia de la danza y pedagogía
Artes Digitales|ilustración digital, animación, modelado 3D, vídeo y arte interactivo
Historia y Patrimonio|historia, patrimonio histórico y artístico, museos y gestión del patrimonio
Estudios Franceses|lengua francesa, lingüística, literaturas en francés y traducción
Estudios Alemanes|lengua alemana, lingüística, literatura en alemán y traducción
Estudios Italianos|lengua italiana, literatura italiana, cultura e historia de Italia
Ingeniería Matemática|modelización matemática, optimización, simulación y programación científica
Ingeniería Física|física aplicada, electrónica, fotónica, materiales y nanotecnología
Nanociencia y Nanotecnología|física y química de la materia a escala nanométrica, materiales y dispositivos
Biología Humana|fisiología humana, genética, biología celular y biomedicina
Gestión Comercial y Marketing|ventas, marketing, distribución comercial y dirección comercial
Gestión de Pequeñas y Medianas Empresas|dirección de pymes, contabilidad, fiscalidad, marketing y creación de empresas
Análisis de Negocios|estadística, analítica de datos, economía de la empresa y toma de decisiones
Fiscalidad y Administración Pública|tributos, contabilidad pública, derecho financiero y gestión administrativa
Ciencias Jurídicas de las Administraciones Públicas|derecho administrativo, constitucional y tributario, gestión de personal y contratación pública
Ingeniería de Edificación|construcción, estructuras, instalaciones, gestión de obras y rehabilitación
Ingeniería Mecatrónica|mecánica, electrónica, control, robótica y sistemas embebidos
Ingeniería de Recursos Energéticos|combustibles, energías renovables, centrales y gestión de recursos energéticos
Ingeniería de Tecnologías Mineras|geología, laboreo de minas, sondeos, explosivos y metalurgia
Ingeniería Telemática|redes de ordenadores, servicios telemáticos, Internet de las cosas y seguridad
Ingeniería de Sonido e Imagen|acústica, audio y vídeo digital, sistemas de sonido y televisión
Ingeniería Electrónica de Telecomunicación|circuitos electrónicos, microelectrónica, sistemas empotrados y comunicaciones
Ingeniería de Tecnologías de la Información|sistemas operativos, redes, bases de datos, administración de sistemas y servicios en la nube
Ingeniería de Obras Públicas|construcciones civiles, hidrología, transportes y servicios urbanos
Ingeniería Geológica|geología aplicada, geotecnia, hidrogeología y riesgos naturales
Ingeniería Hortofrutícola y Jardinería|horticultura, fruticultura, jardinería, riego y protección de cultivos
Ingeniería en Vehículos Aeroespaciales|aeronaves, vehículos espaciales, estructuras, propulsión y mecánica del vuelo
Ingeniería Marítima|buques, puertos, energías marinas y transporte marítimo
Ciencias de la Seguridad|seguridad pública y privada, prevención, emergencias y criminología
Turismo y Gestión del Ocio|empresas de ocio, turismo, animación, eventos y patrimonio
Geografía e Historia|historia universal y de España, geografía física y humana, historia del arte y sus fuentes
Musicología|historia de la música, análisis, etnomusicología, patrimonio musical y crítica
Geografía|geografía física y humana, cartografía, sistemas de información geográfica y medio ambiente
Ciencias de la Antigüedad|historia, arqueología, lenguas y culturas de Egipto, Próximo Oriente, Grecia y Roma
Literatura General y Comparada|teoría de la literatura, literaturas del mundo, crítica literaria y literatura comparada
Estudios Hebreos y Arameos|lengua hebrea y aramea, literatura bíblica y rabínica, historia y cultura judías
Estudios de Asia y África: Árabe, Chino y Japonés|lengua árabe, china o japonesa, historia, pensamiento y sociedades de Asia y África
Lenguas Modernas y Traducción|inglés y una segunda lengua moderna, traducción general y especializada y terminología
Lenguas Aplicadas|tres lenguas, lingüística aplicada, tecnologías del lenguaje y comunicación multilingüe
Lengua de Signos Española y Comunidad Sorda|lengua de signos española, interpretación, lingüística de la lengua de signos y comunidad sorda
Estudios Catalanes y Occitanos|lengua y literatura catalanas, occitano, sociolingüística y edición de textos
Español: Lengua y Literatura|gramática del español, historia de la lengua, literatura española e hispanoamericana
Traducción y Mediación Interlingüística|traducción entre varias lenguas, mediación intercultural, terminología y localización
Estudios Portugueses y Brasileños|lengua portuguesa, literaturas de Portugal y Brasil, cultura lusófona y traducción
Humanidades: Estudios Interculturales|historia, arte, pensamiento y culturas del mundo, mediación intercultural y gestión cultural
Artes Visuales y Danza|danza, artes visuales, composición coreográfica, creación audiovisual y artes en vivo
Diseño Integral y Gestión de la Imagen|diseño gráfico y de producto, identidad corporativa, gestión de marca y proyectos de diseño
Diseño y Creación Digital|diseño gráfico digital, ilustración, interacción, vídeo y proyectos creativos en línea
Multimedia|programación web, diseño de interfaces, imagen digital, vídeo, sonido y videojuegos
Matemáticas y Estadística|álgebra, análisis, probabilidad, inferencia estadística, muestreo y modelos de datos
Ciencias Experimentales|física, química, biología y geología con mucho laboratorio y método científico
Bioquímica y Ciencias Biomédicas|bioquímica, biología molecular, fisiología, inmunología y bases moleculares de la enfermedad
Geografía y Medio Ambiente|geografía física y humana, paisaje, riesgos naturales, planificación territorial y ambiental
Ciencia de Datos Aplicada|programación, estadística, aprendizaje automático, bases de datos y visualización
Ciencia e Ingeniería de Datos|matemáticas, algoritmos, aprendizaje automático, sistemas de datos masivos y su ingeniería
Marketing|investigación de mercados, marketing digital, comunicación comercial, marca y ventas
Empresa y Tecnología|dirección de empresas, sistemas de información, innovación tecnológica y operaciones
Economía y Negocios Internacionales|economía internacional, comercio exterior, finanzas internacionales y dirección global
Comercio Internacional|comercio exterior, logística, aduanas, marketing internacional y lenguas de negocio
Estadística y Empresa|estadística, investigación operativa, análisis de datos y su aplicación a la empresa
Marketing y Comunidades Digitales|marketing digital, redes sociales, comercio electrónico, analítica web y contenidos
Negocios y Marketing Internacionales|marketing internacional, comercio exterior, negociación intercultural y lenguas
Ciencia Política y Gestión Pública|ciencia política, políticas públicas, gestión de las administraciones y análisis electoral
Criminología y Seguridad|criminología, derecho penal, victimología, seguridad pública y privada y prevención del delito
Prevención y Seguridad Integral|prevención de riesgos, seguridad pública y privada, emergencias y gestión de crisis
Estudios Internacionales|relaciones internacionales, derecho internacional, economía mundial y política comparada
Medios Audiovisuales|producción audiovisual, cámara, iluminación, sonido, edición y posproducción
Ciencias Culinarias y Gastronómicas|ciencia de los alimentos, técnicas culinarias, nutrición, gastronomía y gestión de cocina
Relaciones Laborales y Empleo|derecho del trabajo, recursos humanos, políticas de empleo y seguridad social
Ingeniería Electromecánica|mecánica, electricidad, electrónica, automatización y máquinas eléctricas
Ingeniería de la Salud|bioingeniería, informática médica, instrumentación biomédica y señales e imágenes médicas
Ingeniería Informática del Software|programación, ingeniería de requisitos, diseño y pruebas de software y gestión de proyectos
Inteligencia Artificial|aprendizaje automático, razonamiento, visión por computador, lenguaje natural y ética de la IA
Tecnologías Interactivas|programación, realidad virtual y aumentada, interfaces, videojuegos y sistemas interactivos
Ingeniería de Sistemas Electrónicos|circuitos electrónicos, microprocesadores, sistemas empotrados e instrumentación
Ingeniería Electrónica de Comunicaciones|electrónica, física de dispositivos, radiofrecuencia, antenas y sistemas de comunicación
Ingeniería de Sistemas TIC|redes, sistemas informáticos, telecomunicaciones, servicios en la nube y ciberseguridad
Ingeniería Civil y Territorial|estructuras, geotecnia, transportes, hidráulica, urbanismo y ordenación del territorio
Ingeniería de Tecnologías Ambientales|tratamiento de aguas y residuos, contaminación atmosférica, suelos y evaluación ambiental
Ingeniería Agroambiental|producción agraria sostenible, suelos, agua, paisaje y gestión del medio rural
Ingeniería del Medio Natural|ecosistemas forestales, gestión de espacios naturales, hidrología, incendios y fauna
Ingeniería Agroalimentaria y del Medio Rural|cultivos, ganadería, industrias agroalimentarias, riego y construcciones rurales
Ingeniería Alimentaria|procesos de la industria alimentaria, seguridad alimentaria, envasado y calidad
Ingeniería de Sistemas Biológicos|biotecnología, bioprocesos, ingeniería ambiental y producción agroalimentaria
Ingeniería de Sistemas Aeroespaciales|aeronaves, navegación aérea, aeropuertos, telecomunicaciones y sistemas espaciales
Ingeniería en Tecnologías Aeroespaciales|aerodinámica, estructuras aeronáuticas, propulsión, materiales y mecánica del vuelo
Arquitectura Naval|diseño y construcción de buques, hidrodinámica, estructuras navales y astilleros
Ingeniería Aeroespacial en Aeronavegación|navegación aérea, control del tráfico aéreo, aeropuertos, aviónica y operaciones de vuelo
Estudios de Arquitectura|proyectos arquitectónicos, dibujo, construcción, estructuras, urbanismo e historia de la arquitectura
Edificación|construcción de edificios, materiales, instalaciones, dirección de obra y seguridad
Biomedicina Básica y Experimental|biología celular y molecular, fisiología, experimentación animal y bases de la investigación biomédica
Ingeniería en Diseño Mecánico|diseño de máquinas, cálculo de estructuras, fabricación, materiales y diseño asistido
Bioquímica y Biología Molecular|bioquímica, biología molecular, genética, metabolismo y técnicas de laboratorio
Criminología y Políticas Públicas de Prevención|criminología, derecho penal, políticas de prevención del delito y seguridad ciudadana
Comunicación Cultural|comunicación, gestión de proyectos culturales, periodismo cultural y patrimonio
Artes y Diseño|dibujo, proyectos de diseño gráfico, de espacios y de moda, arte contemporáneo y fotografía
Ingeniería Informática de Servicios y Aplicaciones|programación, aplicaciones web y móviles, servicios en red, bases de datos y usabilidad
Ingeniería Forestal: Industrias Forestales|tecnología de la madera, industrias del corcho y del papel, productos forestales y aserraderos
Ingeniería Agraria y Alimentaria|producción vegetal y animal, industrias alimentarias, maquinaria agrícola y economía agraria
Ingeniería Agrícola y del Medio Rural|cultivos, riegos, maquinaria, construcciones rurales y desarrollo del medio rural
Ingeniería Forestal|selvicultura, gestión de montes, incendios forestales, hidrología y aprovechamientos
Conservación y Restauración del Patrimonio Cultural|pintura, escultura, documento gráfico, arqueología, química de materiales y tratamientos
Matemáticas e Informática|álgebra, análisis, matemática discreta, algoritmos, programación y computación científica
Ciencias del Deporte|entrenamiento deportivo, actividad física y salud, educación física y gestión deportiva
Estudios Semíticos e Islámicos|lengua árabe y hebrea, historia y culturas del Próximo Oriente y del islam
Lenguas y Literaturas Modernas|dos lenguas europeas, sus literaturas, lingüística y cultura contemporánea
Lengua y Literatura Españolas|gramática del español, historia de la lengua, literatura española e hispanoamericana a distancia
Lengua y Literatura Catalanas|gramática catalana, historia de la lengua, literatura catalana y sociolingüística
Lengua y Literatura Gallegas|gramática gallega, historia de la lengua, literatura gallega y sociolingüística
Arquitectura|proyectos, dibujo arquitectónico, construcción, estructuras, instalaciones y urbanismo
Ingeniería Geomática|topografía, geodesia, fotogrametría, teledetección y sistemas de información geográfica
Ingeniería en Propulsión y Servicios del Buque|motores marinos, máquinas, electricidad, instalaciones del buque y su mantenimiento
Ingeniería Electrónica, Robótica y Mecatrónica|electrónica, robótica, control automático, mecánica y sistemas mecatrónicos
Desarrollo de Videojuegos|programación de videojuegos, gráficos por computador, motores de juego, diseño y narrativa
Matemática Aplicada y Computación|análisis numérico, modelización, optimización, programación y computación de altas prestaciones
Estudios Clásicos|griego y latín, literatura, historia, arqueología y pervivencia de la cultura clásica
Gestión de la Información y Contenidos Digitales|documentación, archivos, bibliotecas digitales, gestión de contenidos y datos abiertos
Diseño y Tecnologías Creativas|diseño gráfico, de producto y de interacción, fabricación digital, programación creativa y arte
Ciencias Gastronómicas|química y tecnología de los alimentos, cocina, nutrición, cultura gastronómica y empresa
Ingeniería del Automóvil|motores, vehículos eléctricos, dinámica del vehículo, electrónica del automóvil y fabricación
Estadística Aplicada|probabilidad, inferencia, muestreo, series temporales, análisis de datos y software estadístico
Ciencia y Tecnología de Edificación|materiales y técnicas de construcción, estructuras, instalaciones, gestión de obra y eficiencia energética
"""
