<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl_PL">
<context>
    <name>vortan::BuildSheet</name>
    <message>
        <source> pF</source>
        <translation> pF</translation>
    </message>
    <message>
        <source> uH</source>
        <translation> uH</translation>
    </message>
    <message>
        <source>&gt; 100</source>
        <translation>&gt; 100</translation>
    </message>
    <message>
        <source>poza szeregiem</source>
        <translation>outside the series</translation>
    </message>
    <message>
        <source>ITU RR Dod. 3, amatorskie &lt; 30 MHz</source>
        <translation>ITU RR App. 3, amateur &lt; 30 MHz</translation>
    </message>
    <message>
        <source>ITU RR Dod. 3, ogólna</source>
        <translation>ITU RR App. 3, general</translation>
    </message>
    <message>
        <source>Sieć PI, f = %1 MHz, Ri = %2 Ω → Ro = %3 Ω, Q = %4</source>
        <translation>PI network, f = %1 MHz, Ri = %2 Ω → Ro = %3 Ω, Q = %4</translation>
    </message>
    <message>
        <source>Sieć L (%1), f = %2 MHz, Ri = %3 Ω → Ro = %4 Ω</source>
        <translation>L network (%1), f = %2 MHz, Ri = %3 Ω → Ro = %4 Ω</translation>
    </message>
    <message>
        <source>dolnoprzepustowa</source>
        <translation>low pass</translation>
    </message>
    <message>
        <source>górnoprzepustowa</source>
        <translation>high pass</translation>
    </message>
    <message>
        <source>Dopasowanie LC, f = %1 MHz, Rg = %2 Ω → Rl = %3 Ω</source>
        <translation>LC matching, f = %1 MHz, Rg = %2 Ω → Rl = %3 Ω</translation>
    </message>
    <message>
        <source>Arkusz montażowy: %1, moc %2 W PEP</source>
        <translation>Build sheet: %1, power %2 W PEP</translation>
    </message>
    <message>
        <source>%1 V (≥ %2 V)</source>
        <translation>%1 V (≥ %2 V)</translation>
    </message>
    <message>
        <source>≥ %1 V</source>
        <translation>≥ %1 V</translation>
    </message>
    <message>
        <source>≥ %1 A sk.</source>
        <translation>≥ %1 A RMS</translation>
    </message>
    <message>
        <source>Qo obwodu %1</source>
        <translation>tank Qo %1</translation>
    </message>
    <message>
        <source>Q cewki %1, Q kondensatorów %2</source>
        <translation>coil Q %1, capacitor Q %2</translation>
    </message>
    <message>
        <source>%1 · Vortan %2 · %3</source>
        <translation>%1 · Vortan %2 · %3</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Wartość</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Część E12</source>
        <translation>E12 part</translation>
    </message>
    <message>
        <source>X [Ω]</source>
        <translation>X [Ω]</translation>
    </message>
    <message>
        <source>U szczyt. [V]</source>
        <translation>U peak [V]</translation>
    </message>
    <message>
        <source>I sk. [A]</source>
        <translation>I RMS [A]</translation>
    </message>
    <message>
        <source>Do kupienia</source>
        <translation>To buy</translation>
    </message>
    <message>
        <source>Wartości okna</source>
        <translation>Window&apos;s values</translation>
    </message>
    <message>
        <source>Schemat 1</source>
        <translation>Scheme 1</translation>
    </message>
    <message>
        <source>C1 wychodzi ujemne: schematu 1 nie da się zbudować.</source>
        <translation>C1 comes out negative: scheme 1 cannot be built.</translation>
    </message>
    <message>
        <source>Schemat 2</source>
        <translation>Scheme 2</translation>
    </message>
    <message>
        <source>Schemat 2 nie do zbudowania (ujemna pojemność).</source>
        <translation>Scheme 2 cannot be built (a negative capacitance).</translation>
    </message>
    <message>
        <source>Schemat 2 nie ma rozwiązania.</source>
        <translation>Scheme 2 has no solution.</translation>
    </message>
    <message>
        <source>Wielkość</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Rg %1 Ω</source>
        <translation>Rg %1 Ω</translation>
    </message>
    <message>
        <source>Ri %1 Ω</source>
        <translation>Ri %1 Ω</translation>
    </message>
    <message>
        <source>Rl %1 Ω</source>
        <translation>Rl %1 Ω</translation>
    </message>
    <message>
        <source>Ro %1 Ω</source>
        <translation>Ro %1 Ω</translation>
    </message>
    <message>
        <source>WFS (SWR) przy f względem %1 Ω</source>
        <translation>SWR at f against %1 Ω</translation>
    </message>
    <message>
        <source>WFS przy f z częściami E12 z tabeli</source>
        <translation>SWR at f with the table&apos;s E12 parts</translation>
    </message>
    <message>
        <source>Transmisja przy f</source>
        <translation>Transmission at f</translation>
    </message>
    <message>
        <source> dB</source>
        <translation> dB</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Granica harmonicznych</source>
        <translation>Harmonic limit</translation>
    </message>
    <message>
        <source>%1 dBc dla %2 W PEP (%3)</source>
        <translation>%1 dBc for %2 W PEP (%3)</translation>
    </message>
    <message>
        <source>Harmoniczna %1f</source>
        <translation>Harmonic %1f</translation>
    </message>
    <message>
        <source>%1 dBc (%2)</source>
        <translation>%1 dBc (%2)</translation>
    </message>
    <message>
        <source>spełnia granicę</source>
        <translation>meets the limit</translation>
    </message>
    <message>
        <source>brakuje %1 dB</source>
        <translation>%1 dB short</translation>
    </message>
    <message>
        <source>Sprawność</source>
        <translation>Efficiency</translation>
    </message>
    <message>
        <source>Moc tracona w cewce</source>
        <translation>Power lost in the coil</translation>
    </message>
    <message>
        <source> W</source>
        <translation> W</translation>
    </message>
    <message>
        <source>Moc tracona w kondensatorach</source>
        <translation>Power lost in the capacitors</translation>
    </message>
    <message>
        <source>Pasmo −3 dB</source>
        <translation>−3 dB bandwidth</translation>
    </message>
    <message>
        <source>brak</source>
        <translation>none</translation>
    </message>
    <message>
        <source>ponad %1 MHz (żądane %2 MHz)</source>
        <translation>over %1 MHz (wanted %2 MHz)</translation>
    </message>
    <message>
        <source>%1 MHz (żądane %2 MHz)</source>
        <translation>%1 MHz (wanted %2 MHz)</translation>
    </message>
    <message>
        <source>Napięcie obwodu (szczytowe)</source>
        <translation>Tank voltage (peak)</translation>
    </message>
    <message>
        <source> V</source>
        <translation> V</translation>
    </message>
    <message>
        <source>Moc pobrana ze źródła</source>
        <translation>Power taken from the source</translation>
    </message>
    <message>
        <source>Część E12 (IEC 60063): najbliższa wartość, gdy odbiega najwyżej o %1 %; inaczej para bliższa wartości (kondensatory równolegle ||, cewki szeregowo +); w nawiasie odchyłka od wartości obliczonej.</source>
        <translation>E12 part (IEC 60063): the nearest value when it lies within %1 %; otherwise a pair that comes closer (capacitors in parallel ||, coils in series +); in brackets the deviation from the computed value.</translation>
    </message>
    <message>
        <source>Do kupienia: kondensator na napięcie co najmniej %1 × szczytowe przy %2 W, następne typowe napięcie znamionowe (w nawiasie ta najmniejsza wartość); cewka na prąd skuteczny.</source>
        <translation>To buy: a capacitor rated for at least %1 × the peak voltage at %2 W, the next common rating (in brackets that least voltage); a coil for the RMS current.</translation>
    </message>
    <message>
        <source>Liczby dla elementów o podanych dobrociach i mocy %1 W w obciążeniu Ro. Granica harmonicznych: %2, 43 + 10·log P dB lub %3 dB, co łagodniejsze; P to moc szczytowa PEP.</source>
        <translation>Figures for parts with the Q entered and %1 W in the load Ro. Harmonic limit: %2, 43 + 10·log P dB or %3 dB, whichever is less strict; P is the peak envelope power.</translation>
    </message>
    <message>
        <source>Liczby ze stratami obwodu z jego dobroci własnej Qo i mocy %1 W w obciążeniu Rl.</source>
        <translation>Figures with the tank&apos;s losses from its own Qo and %1 W in the load Rl.</translation>
    </message>
    <message>
        <source>Cg to pojemność własna generatora: nie jest częścią do kupienia.</source>
        <translation>Cg is the generator&apos;s own capacitance: no part to buy.</translation>
    </message>
    <message>
        <source>wartości elementów z okna L/PI; sieć PI jako dwie sekcje L: ARRL Handbook, rozdz. „RF Power Amplifiers”</source>
        <translation>element values from the L/PI window; the PI network as two L sections: ARRL Handbook, chapter “RF Power Amplifiers”</translation>
    </message>
    <message>
        <source>wartości elementów z okna L/PI; sieć L: Q = √(Rmax/Rmin − 1)</source>
        <translation>element values from the L/PI window; L network: Q = √(Rmax/Rmin − 1)</translation>
    </message>
    <message>
        <source>wartości elementów z okna dopasowania LC (schematy 1 i 2)</source>
        <translation>element values from the LC matching window (schemes 1 and 2)</translation>
    </message>
    <message>
        <source>Źródła: %1; napięcia, prądy, WFS i transmisja z analizy obwodu drabinkowego (prawa Kirchhoffa, impedancje zespolone); granica harmonicznych: ITU Radio Regulations, Dodatek 3; szereg E12: IEC 60063.</source>
        <translation>Sources: %1; voltages, currents, SWR and transmission from the analysis of the ladder network (Kirchhoff&apos;s laws, complex impedances); harmonic limit: ITU Radio Regulations, Appendix 3; E12 series: IEC 60063.</translation>
    </message>
    <message>
        <source>%1 (model: %2)</source>
        <translation>%1 (model: %2)</translation>
    </message>
    <message>
        <source>Przyrost temperatury rdzenia cewki</source>
        <translation>Temperature rise of the coil&apos;s core</translation>
    </message>
    <message>
        <source> K</source>
        <translation> K</translation>
    </message>
    <message>
        <source>nawinąć: ponad %1 A</source>
        <translation>wind it: over %1 A</translation>
    </message>
    <message>
        <source>Q cewki: model nie daje Q (%1), Q kondensatorów %2</source>
        <translation>coil Q: the model gives no Q (%1), capacitor Q %2</translation>
    </message>
    <message>
        <source>brak: model nie daje Q</source>
        <translation>none: the model gives no Q</translation>
    </message>
    <message>
        <source>brak: cewka nie może pracować</source>
        <translation>none: the coil cannot work</translation>
    </message>
    <message>
        <source>%1 — cewka nie może pracować: %2</source>
        <translation>%1 — the coil cannot work: %2</translation>
    </message>
    <message>
        <source>Cewka nawinięta</source>
        <translation>Coil as wound</translation>
    </message>
    <message>
        <source>Cewka na prąd ponad %1 A sk.: nawinąć, nie kupować małego dławika formowanego E12 (takie dławiki od 1 do 33 µH mają prąd znamionowy 250–830 mA przy DC, np. seria Bourns 9310: 385 mA przy 2,7 µH).</source>
        <translation>A coil for more than %1 A rms: wind it; do not buy a small moulded E12 inductor (such inductors of 1 to 33 µH are rated 250–830 mA DC, e.g. the Bourns 9310 series: 385 mA at 2.7 µH).</translation>
    </message>
    <message>
        <source>Cewka: wniosek</source>
        <translation>Coil: conclusion</translation>
    </message>
    <message>
        <source>%1 przy f, jak w sieci</source>
        <translation>%1 at f, as in the network</translation>
    </message>
    <message>
        <source>%1 przy f zamiast %2 (%3 %): liczby z nawiniętą</source>
        <translation>%1 at f instead of %2 (%3 %): figures with the wound coil</translation>
    </message>
    <message>
        <source>%1 (|| %2)</source>
        <translation>%1 (|| %2)</translation>
    </message>
    <message>
        <source>%1 (+ %2)</source>
        <translation>%1 (+ %2)</translation>
    </message>
    <message>
        <source>%1 (z projektu)</source>
        <translation>%1 (as designed)</translation>
    </message>
    <message>
        <source>nawinąć, jak w projekcie</source>
        <translation>wind it, as designed</translation>
    </message>
    <message>
        <source>Projekt: %1</source>
        <translation>Design: %1</translation>
    </message>
    <message>
        <source>„%1”: części i ich dobrocie z projektu sieci wyjściowej, kondensatory do kupienia takie, jak są, cewki nawinąć jak w projekcie; rezonator: kondensator równolegle do cewki w linii (||), szeregowo z cewką do masy (+).</source>
        <translation>“%1”: the parts and their Q from the output network design; buy the capacitors as they are, wind the coils as designed; a resonator: its capacitor in parallel with the coil in the line (||), in series with the coil to ground (+).</translation>
    </message>
    <message>
        <source>; sieć zaprojektowana w oknie „Projekt sieci wyjściowej”</source>
        <translation>; the network designed in the “Output network design” window</translation>
    </message>
</context>
<context>
    <name>vortan::CaseFault</name>
    <message>
        <source>Częstotliwość musi być większa od zera.</source>
        <translation>The frequency must be greater than zero.</translation>
    </message>
    <message>
        <source>Rezystancje muszą być większe od zera.</source>
        <translation>The resistances must be greater than zero.</translation>
    </message>
    <message>
        <source>Wartości elementów muszą być większe od zera.</source>
        <translation>The element values must be greater than zero.</translation>
    </message>
    <message>
        <source>Dobroć musi być większa od zera.</source>
        <translation>The Q must be greater than zero.</translation>
    </message>
</context>
<context>
    <name>vortan::CoilTexts</name>
    <message>
        <source>L, f i napięcie muszą być większe od zera.</source>
        <translation>L, f and the voltage must be above zero.</translation>
    </message>
    <message>
        <source>Dane materiałów są uszkodzone: %1</source>
        <translation>The material data are damaged: %1</translation>
    </message>
    <message>
        <source>Uzwojenie wychodzi krótsze niż 0,4 średnicy: zmniejsz D.</source>
        <translation>The winding comes out shorter than 0.4 diameters: decrease D.</translation>
    </message>
    <message>
        <source>Uzwojenie wychodzi dłuższe niż 2 średnice: zwiększ D.</source>
        <translation>The winding comes out longer than 2 diameters: increase D.</translation>
    </message>
    <message>
        <source>Liczby zwojów nie da się znaleźć: zmień dane.</source>
        <translation>The number of turns cannot be found: change the data.</translation>
    </message>
    <message>
        <source>Wybierz rdzeń.</source>
        <translation>Choose a core.</translation>
    </message>
    <message>
        <source>Tej cewki nie da się nawinąć na tym rdzeniu.</source>
        <translation>This coil cannot be wound on this core.</translation>
    </message>
    <message>
        <source>Tej cewki nie da się obliczyć: złe wymiary.</source>
        <translation>This coil cannot be calculated: invalid dimensions.</translation>
    </message>
    <message>
        <source>Tej cewki nie da się obliczyć: %1</source>
        <translation>This coil cannot be calculated: %1</translation>
    </message>
    <message>
        <source>powietrzna D %1 mm, drut %2 mm, %3 zw.</source>
        <translation>air-core D %1 mm, wire %2 mm, %3 turns</translation>
    </message>
    <message>
        <source>toroid %1×%2×%3 mm</source>
        <translation>toroid %1×%2×%3 mm</translation>
    </message>
    <message>
        <source>%1, %2 zw.</source>
        <translation>%1, %2 turns</translation>
    </message>
    <message>
        <source>karkas D %1 mm: %2 zw. drutu %3 mm, uzwojenie %4 mm, %5 mm drutu</source>
        <translation>former D %1 mm: %2 turns of %3 mm wire, winding %4 mm, %5 mm of wire</translation>
    </message>
    <message>
        <source>%1: %2 zw. drutu %3 mm, %4 mm drutu</source>
        <translation>%1: %2 turns of %3 mm wire, %4 mm of wire</translation>
    </message>
    <message>
        <source>Wymiary, zwoje, drut i f muszą być większe od zera.</source>
        <translation>The dimensions, turns, wire and f must be above zero.</translation>
    </message>
    <message>
        <source>Odstęp zwojów nie może być ujemny.</source>
        <translation>The gap between turns must not be negative.</translation>
    </message>
    <message>
        <source>L i napięcie nie mogą być ujemne.</source>
        <translation>L and the voltage must not be negative.</translation>
    </message>
    <message>
        <source>Średnica wewnętrzna rdzenia musi być mniejsza od zewnętrznej.</source>
        <translation>The core&apos;s inner diameter must be below its outer diameter.</translation>
    </message>
    <message>
        <source>Dane materiałów nie podają rezystywności miedzi.</source>
        <translation>The material data give no resistivity of copper.</translation>
    </message>
    <message>
        <source>Tej cewki nie da się obliczyć: wyniki poza zakresem wzorów.</source>
        <translation>This coil cannot be calculated: the results are beyond the formulas&apos; range.</translation>
    </message>
    <message>
        <source>f jest na lub ponad rezonansem własnym cewki (%1 MHz): to nie jest już indukcyjność.</source>
        <translation>f is at or above the coil&apos;s self-resonance (%1 MHz): it is no longer an inductor.</translation>
    </message>
    <message>
        <source>Drut %1 mm jest grubszy niż skok uzwojenia %2 mm: takiej cewki nie da się nawinąć.</source>
        <translation>The %1 mm wire is thicker than the winding&apos;s pitch of %2 mm: such a coil cannot be wound.</translation>
    </message>
    <message>
        <source>Uzwojenie %1 mm jest krótsze niż drut %2 mm: takiej cewki nie da się nawinąć.</source>
        <translation>The %1 mm winding is shorter than the %2 mm wire: such a coil cannot be wound.</translation>
    </message>
    <message>
        <source>%1 zw. nie mieści się w jednej warstwie na obwodzie wewnętrznym rdzenia: tym drutem najwyżej %2 zw.</source>
        <translation>%1 turns do not fit in one layer on the core&apos;s inner circumference: with this wire %2 turns at most.</translation>
    </message>
    <message>
        <source>Drut %1 mm nie przejdzie przez otwór rdzenia %2 mm.</source>
        <translation>The %1 mm wire does not pass through the core&apos;s %2 mm hole.</translation>
    </message>
    <message>
        <source>materiał nie na tę częstotliwość</source>
        <translation>the wrong material for this frequency</translation>
    </message>
    <message>
        <source>indukcja %1 mT ponad zalecenie</source>
        <translation>flux density %1 mT beyond the guideline</translation>
    </message>
    <message>
        <source>rdzeń za gorący</source>
        <translation>the core too hot</translation>
    </message>
    <message>
        <source>miedź ponad klasę emalii</source>
        <translation>the copper above the enamel&apos;s class</translation>
    </message>
    <message>
        <source>gęstość prądu %1 A/mm² ponad zalecenie</source>
        <translation>current density %1 A/mm² beyond the guideline</translation>
    </message>
    <message>
        <source>f ponad rezonansem materiału %1 (µ′ %2): uzwojenie nie jest indukcyjnością</source>
        <translation>f beyond the resonance of material %1 (µ′ %2): the winding is no inductor</translation>
    </message>
    <message>
        <source>brak przenikalności zespolonej materiału %1 przy %2 MHz</source>
        <translation>no complex permeability of material %1 at %2 MHz</translation>
    </message>
    <message>
        <source>materiał rdzenia nieznany: wybierz rdzeń z katalogu</source>
        <translation>the core&apos;s material is unknown: choose a core from the catalogue</translation>
    </message>
    <message>
        <source>brak danych strat dla mieszanki %1</source>
        <translation>no loss data for mix %1</translation>
    </message>
    <message>
        <source>mniej niż jeden zwój (%1 zw.): nawinięty zwój daje %2 uH</source>
        <translation>less than one turn (%1 turns): the one turn wound gives %2 uH</translation>
    </message>
    <message>
        <source>indukcja %1 mT ponad nasycenie materiału (%2 mT)</source>
        <translation>flux density %1 mT beyond the material&apos;s saturation (%2 mT)</translation>
    </message>
    <message>
        <source>przyrost temperatury ponad %1 K — reguła nie obowiązuje</source>
        <translation>a temperature rise above %1 K — the rule does not hold</translation>
    </message>
    <message>
        <source>temperatura rośnie bez końca</source>
        <translation>the temperature rises without end</translation>
    </message>
    <message>
        <source>rdzeń ponad temperaturą Curie (%1 °C)</source>
        <translation>the core above its Curie temperature (%1 °C)</translation>
    </message>
    <message>
        <source>straty %1 W większe niż moc %2 W</source>
        <translation>a loss of %1 W, more than the power of %2 W</translation>
    </message>
    <message>
        <source>grubszy drut %1 mm</source>
        <translation>thicker wire, %1 mm</translation>
    </message>
    <message>
        <source>większy karkas D %1 mm</source>
        <translation>a larger former, D %1 mm</translation>
    </message>
    <message>
        <source>najgrubszy drut w jednej warstwie</source>
        <translation>the thickest wire in one layer</translation>
    </message>
    <message>
        <source>większy rdzeń %1</source>
        <translation>a bigger core, %1</translation>
    </message>
    <message>
        <source>mniej zwojów na rdzeniu o większym µ: %1</source>
        <translation>fewer turns on a core of higher µ: %1</translation>
    </message>
    <message>
        <source>inny materiał: %1</source>
        <translation>another material: %1</translation>
    </message>
    <message>
        <source>straty %1 W</source>
        <translation>loss %1 W</translation>
    </message>
    <message>
        <source>ΔT %1 K</source>
        <translation>ΔT %1 K</translation>
    </message>
    <message>
        <source>Q %1</source>
        <translation>Q %1</translation>
    </message>
    <message>
        <source>Cewka się nada: %1.</source>
        <translation>The coil will do: %1.</translation>
    </message>
    <message>
        <source>Cewka się nie nada (%1).</source>
        <translation>The coil will not do (%1).</translation>
    </message>
    <message>
        <source>Cewka nie może pracować (%1).</source>
        <translation>The coil cannot work (%1).</translation>
    </message>
    <message>
        <source>Pomoże: %1 — %2.</source>
        <translation>What helps: %1 — %2.</translation>
    </message>
    <message>
        <source>Najwięcej da: %1 — %2.</source>
        <translation>What helps most: %1 — %2.</translation>
    </message>
    <message>
        <source>Żadna próba (grubszy drut, większy rdzeń, inny materiał) nie pomaga.</source>
        <translation>None of the changes tried (thicker wire, a bigger core, another material) helps.</translation>
    </message>
    <message>
        <source>miedź ponad klasą cieplną emalii (%1 °C)</source>
        <translation>copper above the enamel&apos;s thermal class (%1 °C)</translation>
    </message>
</context>
<context>
    <name>vortan::CoilWorkHost</name>
    <message>
        <source>Cewka sieci</source>
        <translation>A network&apos;s coil</translation>
    </message>
    <message>
        <source>tej cewki nie ma już w oknie „Charakterystyka sieci”</source>
        <translation>the “Network response” window no longer has this coil</translation>
    </message>
    <message>
        <source>sieć policzono od nowa, gdy okno „Charakterystyka sieci” było zamknięte</source>
        <translation>the network was calculated anew while the “Network response” window was closed</translation>
    </message>
    <message>
        <source>(zaproponowana: żadnej jeszcze nie wybrano)</source>
        <translation>(proposed: none chosen yet)</translation>
    </message>
    <message>
        <source>brak danych</source>
        <translation>no data</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>vortan::CoilWorkWindow</name>
    <message>
        <source>materiał nieznany</source>
        <translation>material unknown</translation>
    </message>
    <message>
        <source>ferryt %1</source>
        <translation>ferrite %1</translation>
    </message>
    <message>
        <source>proszek %1</source>
        <translation>iron powder %1</translation>
    </message>
    <message>
        <source>Cewka w pracy</source>
        <translation>Coil at work</translation>
    </message>
    <message>
        <source>jednowarstwowa powietrzna</source>
        <translation>single-layer air-core</translation>
    </message>
    <message>
        <source>na rdzeniu toroidalnym</source>
        <translation>on a toroidal core</translation>
    </message>
    <message>
        <source>Rodzaj cewki</source>
        <translation>Kind of coil</translation>
    </message>
    <message>
        <source>&amp;Cewka:</source>
        <translation>&amp;Coil:</translation>
    </message>
    <message>
        <source>&amp;L [uH]:</source>
        <translation>&amp;L [uH]:</translation>
    </message>
    <message>
        <source>L [uH]</source>
        <translation>L [uH]</translation>
    </message>
    <message>
        <source>&amp;f [MHz]:</source>
        <translation>&amp;f [MHz]:</translation>
    </message>
    <message>
        <source>f [MHz]</source>
        <translation>f [MHz]</translation>
    </message>
    <message>
        <source>&amp;U sk. [V]:</source>
        <translation>&amp;U rms [V]:</translation>
    </message>
    <message>
        <source>Napięcie skuteczne na cewce [V]</source>
        <translation>RMS voltage across the coil [V]</translation>
    </message>
    <message>
        <source>Napięcie skuteczne (RMS) na cewce przy częstotliwości f</source>
        <translation>The RMS voltage across the coil at the frequency f</translation>
    </message>
    <message>
        <source>I sk.:</source>
        <translation>I rms:</translation>
    </message>
    <message>
        <source>Cewka jednowarstwowa</source>
        <translation>Single-layer coil</translation>
    </message>
    <message>
        <source>&amp;D [mm]:</source>
        <translation>&amp;D [mm]:</translation>
    </message>
    <message>
        <source>Średnica karkasu D [mm]</source>
        <translation>Former diameter D [mm]</translation>
    </message>
    <message>
        <source>d [mm]:</source>
        <translation>d [mm]:</translation>
    </message>
    <message>
        <source>Średnica przewodu d [mm]</source>
        <translation>Wire diameter d [mm]</translation>
    </message>
    <message>
        <source>&amp;s [mm]:</source>
        <translation>&amp;s [mm]:</translation>
    </message>
    <message>
        <source>Odstęp zwojów s [mm]</source>
        <translation>Turn spacing s [mm]</translation>
    </message>
    <message>
        <source>Cewka na toroidzie</source>
        <translation>Toroid coil</translation>
    </message>
    <message>
        <source>np. T-50-2, FT-37-43, 43</source>
        <translation>e.g. T-50-2, FT-37-43, 43</translation>
    </message>
    <message>
        <source>Szukaj rdzenia</source>
        <translation>Find a core</translation>
    </message>
    <message>
        <source>S&amp;zukaj rdzenia:</source>
        <translation>Find a co&amp;re:</translation>
    </message>
    <message>
        <source>Rdzeń</source>
        <translation>Core</translation>
    </message>
    <message>
        <source>&amp;Rdzeń:</source>
        <translation>Co&amp;re:</translation>
    </message>
    <message>
        <source>&amp;najgrubszy drut w jednej warstwie</source>
        <translation>the thickest wire in o&amp;ne layer</translation>
    </message>
    <message>
        <source>Drut tak gruby, że zwoje leżą jedną warstwą na średnicy wewnętrznej rdzenia</source>
        <translation>Wire so thick that the turns lie in one layer on the core&apos;s inner diameter</translation>
    </message>
    <message>
        <source>Dr&amp;ut [mm]:</source>
        <translation>&amp;Wire [mm]:</translation>
    </message>
    <message>
        <source>Średnica drutu na toroidzie [mm]</source>
        <translation>Wire diameter on the toroid [mm]</translation>
    </message>
    <message>
        <source>Wielkość</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Wartość</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Ocena</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>Cewka w pracy: wyniki</source>
        <translation>Coil at work: results</translation>
    </message>
    <message>
        <source>„%1” nie przyjęte: pole %2 przyjmuje liczby od %3 do %4.</source>
        <translation>“%1” not taken: the field %2 takes numbers from %3 to %4.</translation>
    </message>
    <message>
        <source>własny %1×%2×%3 mm, µ %4 (materiał nieznany)</source>
        <translation>own %1×%2×%3 mm, µ %4 (material unknown)</translation>
    </message>
    <message>
        <source>Bez liczby w oknie LC: %1; przyjęto wartości tego okna.</source>
        <translation>No number in the LC window: %1; this window&apos;s values are kept.</translation>
    </message>
    <message>
        <source>Poza zakresem tego okna: %1; przyjęto jego wartości.</source>
        <translation>Outside this window&apos;s range: %1; its values are kept.</translation>
    </message>
    <message>
        <source>brak danych</source>
        <translation>no data</translation>
    </message>
    <message>
        <source>w granicach zaleceń</source>
        <translation>within the guidelines</translation>
    </message>
    <message>
        <source>blisko granicy</source>
        <translation>near the limit</translation>
    </message>
    <message>
        <source>poza zaleceniem</source>
        <translation>beyond the guideline</translation>
    </message>
    <message>
        <source>Tej cewki nie da się obliczyć: %1</source>
        <translation>This coil cannot be calculated: %1</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Knight 2016</source>
        <translation>Knight 2016</translation>
    </message>
    <message>
        <source>Liczba zwojów N</source>
        <translation>Turns N</translation>
    </message>
    <message>
        <source>Z obliczenia okna LC (cewka jednowarstwowa)</source>
        <translation>As the LC window computes it (single-layer coil)</translation>
    </message>
    <message>
        <source>Długość uzwojenia l</source>
        <translation>Winding length l</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Długość drutu</source>
        <translation>Wire length</translation>
    </message>
    <message>
        <source>Razem z %1 mm na wyprowadzenia</source>
        <translation>Including %1 mm for the leads</translation>
    </message>
    <message>
        <source>Pojemność własna Cs</source>
        <translation>Self-capacitance Cs</translation>
    </message>
    <message>
        <source>pF</source>
        <translation>pF</translation>
    </message>
    <message>
        <source>Rezonans własny</source>
        <translation>Self-resonance</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>poza zaleceniem: f powyżej 1/3 rezonansu własnego</source>
        <translation>beyond the guideline: f above 1/3 of the self-resonance</translation>
    </message>
    <message>
        <source>L przy f</source>
        <translation>L at f</translation>
    </message>
    <message>
        <source>uH</source>
        <translation>uH</translation>
    </message>
    <message>
        <source>Z pojemnością własną: L / (1 − (f/fr)²) (%1)</source>
        <translation>With the self-capacitance: L / (1 − (f/fr)²) (%1)</translation>
    </message>
    <message>
        <source>Rezystancja DC</source>
        <translation>DC resistance</translation>
    </message>
    <message>
        <source>Ω</source>
        <translation>Ω</translation>
    </message>
    <message>
        <source>Rezystancja AC przy f</source>
        <translation>AC resistance at f</translation>
    </message>
    <message>
        <source>Moc tracona</source>
        <translation>Power lost</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>Dobroć Q</source>
        <translation>Quality factor Q</translation>
    </message>
    <message>
        <source>Uwaga: f powyżej 1/3 rezonansu własnego cewki.</source>
        <translation>Note: f is above 1/3 of the coil&apos;s self-resonance.</translation>
    </message>
    <message>
        <source>własny</source>
        <translation>own</translation>
    </message>
    <message>
        <source>Źródło: %1</source>
        <translation>Source: %1</translation>
    </message>
    <message>
        <source>Drut</source>
        <translation>Wire</translation>
    </message>
    <message>
        <source>Najgrubszy, który leży jedną warstwą na średnicy wewnętrznej</source>
        <translation>The thickest that lies in one layer on the inner diameter</translation>
    </message>
    <message>
        <source>Wpisany</source>
        <translation>Typed</translation>
    </message>
    <message>
        <source>Zalecenie producenta przy f: do %1 mT (%2); blisko granicy powyżej 80 %.</source>
        <translation>Manufacturer&apos;s guideline at f: up to %1 mT (%2); near the limit above 80 %.</translation>
    </message>
    <message>
        <source>Producent nie podaje zalecenia dla tego materiału przy tej częstotliwości.</source>
        <translation>The manufacturer gives no guideline for this material at this frequency.</translation>
    </message>
    <message>
        <source>Indukcja szczytowa B</source>
        <translation>Peak flux density B</translation>
    </message>
    <message>
        <source>%1 mT (%2 Gs)</source>
        <translation>%1 mT (%2 G)</translation>
    </message>
    <message>
        <source>Impedancja rdzenia</source>
        <translation>Core impedance</translation>
    </message>
    <message>
        <source> Ω</source>
        <translation> Ω</translation>
    </message>
    <message>
        <source>jωL₀(µ′ − jµ″) z przenikalności zespolonej materiału (Fair-Rite)</source>
        <translation>jωL₀(µ′ − jµ″) from the material&apos;s complex permeability (Fair-Rite)</translation>
    </message>
    <message>
        <source>Brak przenikalności zespolonej materiału przy tej częstotliwości</source>
        <translation>No complex permeability of the material at this frequency</translation>
    </message>
    <message>
        <source>Z części rzeczywistej impedancji rdzenia (Fair-Rite)</source>
        <translation>From the real part of the core impedance (Fair-Rite)</translation>
    </message>
    <message>
        <source>Równanie strat rdzeni proszkowych (Micrometals)</source>
        <translation>Iron-powder core loss equation (Micrometals)</translation>
    </message>
    <message>
        <source>, ekstrapolacja</source>
        <translation>, extrapolated</translation>
    </message>
    <message>
        <source>Ekstrapolacja: f poza zakresem, w którym producent dopasował równanie strat.</source>
        <translation>Extrapolated: f is outside the range the manufacturer fitted the loss equation to.</translation>
    </message>
    <message>
        <source>Straty w rdzeniu</source>
        <translation>Core loss</translation>
    </message>
    <message>
        <source>Rezystancja AC uzwojenia</source>
        <translation>AC resistance of the winding</translation>
    </message>
    <message>
        <source>Straty w miedzi</source>
        <translation>Copper loss</translation>
    </message>
    <message>
        <source>Straty razem</source>
        <translation>Total loss</translation>
    </message>
    <message>
        <source>Przyrost temperatury</source>
        <translation>Temperature rise</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Materiał karkasu</source>
        <translation>Former material</translation>
    </message>
    <message>
        <source>Materiał karkasu: jego przenikalność podnosi pojemność własną</source>
        <translation>The former&apos;s material: its permittivity raises the self-capacitance</translation>
    </message>
    <message>
        <source>brak (powietrze)</source>
        <translation>none (air)</translation>
    </message>
    <message>
        <source>%1, εr %2</source>
        <translation>%1, εr %2</translation>
    </message>
    <message>
        <source>&amp;Karkas:</source>
        <translation>&amp;Former:</translation>
    </message>
    <message>
        <source>Wniosek</source>
        <translation>Conclusion</translation>
    </message>
    <message>
        <source>PVC</source>
        <translation>PVC</translation>
    </message>
    <message>
        <source>polietylen</source>
        <translation>polyethylene</translation>
    </message>
    <message>
        <source>polipropylen</source>
        <translation>polypropylene</translation>
    </message>
    <message>
        <source>polistyren</source>
        <translation>polystyrene</translation>
    </message>
    <message>
        <source>PTFE (teflon)</source>
        <translation>PTFE (Teflon)</translation>
    </message>
    <message>
        <source>ceramika</source>
        <translation>ceramic</translation>
    </message>
    <message>
        <source>steatyt</source>
        <translation>steatite</translation>
    </message>
    <message>
        <source>akryl (PMMA)</source>
        <translation>acrylic (PMMA)</translation>
    </message>
    <message>
        <source>ABS</source>
        <translation>ABS</translation>
    </message>
    <message>
        <source>poliamid (nylon)</source>
        <translation>polyamide (nylon)</translation>
    </message>
    <message>
        <source>laminat szklano-epoksydowy</source>
        <translation>glass-epoxy laminate</translation>
    </message>
    <message>
        <source>szkło</source>
        <translation>glass</translation>
    </message>
    <message>
        <source>tektura</source>
        <translation>cardboard</translation>
    </message>
    <message>
        <source>Zwoje razy skok (d + s)</source>
        <translation>Turns times the pitch (d + s)</translation>
    </message>
    <message>
        <source>L nawinięta</source>
        <translation>L as wound</translation>
    </message>
    <message>
        <source>%1 uH (%2 % od żądanej)</source>
        <translation>%1 uH (%2 % from the one asked for)</translation>
    </message>
    <message>
        <source>Z pokazanych N i l: L = N²·D² / (1000·(l + 0,46·D)); żądana %1 uH</source>
        <translation>From the N and l shown: L = N²·D² / (1000·(l + 0.46·D)); asked for %1 uH</translation>
    </message>
    <message>
        <source>bez karkasu (powietrze)</source>
        <translation>no former (air)</translation>
    </message>
    <message>
        <source>karkas: %1, εr %2 (%3)</source>
        <translation>former: %1, εr %2 (%3)</translation>
    </message>
    <message>
        <source>Wzór: %1; %2</source>
        <translation>Formula: %1; %2</translation>
    </message>
    <message>
        <source>poza zakresem modeli</source>
        <translation>beyond the models&apos; range</translation>
    </message>
    <message>
        <source>brak modelu dla l/D %1</source>
        <translation>no model for l/D %1</translation>
    </message>
    <message>
        <source>Ani model linii śrubowej, ani pojemność skupiona (do l/D %1) nie obejmują tej cewki</source>
        <translation>Neither the helical-line model nor the lumped capacitance (up to l/D %1) covers this coil</translation>
    </message>
    <message>
        <source>model linii śrubowej (%1)</source>
        <translation>helical-line model (%1)</translation>
    </message>
    <message>
        <source>z pojemności własnej, do l/D %1 (%2)</source>
        <translation>from the self-capacitance, up to l/D %1 (%2)</translation>
    </message>
    <message>
        <source>Zalecenie: f poniżej 1/3 rezonansu własnego, bo wyżej L i Q odbiegają od obliczonych; %1</source>
        <translation>Guideline: f below 1/3 of the self-resonance, since above it L and Q depart from the calculated ones; %1</translation>
    </message>
    <message>
        <source>Naskórkowość i zbliżenie zwojów, od DC do pełnego efektu zbliżenia (Medhurst 1947)</source>
        <translation>Skin effect and the turns&apos; proximity, from DC to the full proximity effect (Medhurst 1947)</translation>
    </message>
    <message>
        <source>Temperatura miedzi</source>
        <translation>Copper temperature</translation>
    </message>
    <message>
        <source>%1 °C (otoczenie)</source>
        <translation>%1 °C (ambient)</translation>
    </message>
    <message>
        <source>Przyjęto temperaturę otoczenia %1 °C: żadne źródło nie podaje przyrostu temperatury cewki powietrznej</source>
        <translation>The ambient %1 °C is taken: no source gives an air coil&apos;s temperature rise</translation>
    </message>
    <message>
        <source>Gęstość prądu</source>
        <translation>Current density</translation>
    </message>
    <message>
        <source> A/mm²</source>
        <translation> A/mm²</translation>
    </message>
    <message>
        <source>Zalecenie dla drutu nawojowego: do %1 A/mm² (%2)</source>
        <translation>Guideline for winding wire: up to %1 A/mm² (%2)</translation>
    </message>
    <message>
        <source>Brak danych: dane nie podają zalecanej gęstości prądu drutu nawojowego</source>
        <translation>No data: the data give no recommended current density for winding wire</translation>
    </message>
    <message>
        <source> (najbliższy w katalogu)</source>
        <translation> (the nearest in the catalogue)</translation>
    </message>
    <message>
        <source>Rdzeń okna LC %1×%2×%3 mm, µ %4: przyjęto %5, wymiary w %6 %, µ w %7 %. %8</source>
        <translation>The LC window&apos;s core %1×%2×%3 mm, µ %4: %5 is taken, dimensions within %6 %, µ within %7 %. %8</translation>
    </message>
    <message>
        <source>Żaden rdzeń katalogu nie ma tych wymiarów i µ (w %1 % i %2 %): wybierz rdzeń z katalogu, by poznać straty</source>
        <translation>No catalogue core has these dimensions and µ (within %1 % and %2 %): choose a core from the catalogue to know its losses</translation>
    </message>
    <message>
        <source>Pełne zwoje (zwój to przejście przez otwór), co najmniej 1; żądane L wymaga %1 zw.</source>
        <translation>Whole turns (a turn is a pass through the hole), 1 at least; the L asked for needs %1 turns</translation>
    </message>
    <message>
        <source>Z µ′ %1 przy f (nie z µ katalogu %2); żądana %3 uH</source>
        <translation>From µ′ %1 at f (not the catalogue&apos;s µ %2); asked for %3 uH</translation>
    </message>
    <message>
        <source>Z µ %1 rdzenia; żądana %2 uH</source>
        <translation>From the core&apos;s µ %1; asked for %2 uH</translation>
    </message>
    <message>
        <source>brak: to nie indukcyjność</source>
        <translation>none: it is no inductor</translation>
    </message>
    <message>
        <source>Część urojona impedancji rdzenia przez ω</source>
        <translation>The imaginary part of the core impedance over ω</translation>
    </message>
    <message>
        <source>µ proszku żelaza zmienia się w paśmie KF nieznacznie: jak L nawinięta</source>
        <translation>Iron powder&apos;s µ changes little across HF: as the L wound</translation>
    </message>
    <message>
        <source>Nasycenie materiału: %1 mT (%2).</source>
        <translation>The material saturates at %1 mT (%2).</translation>
    </message>
    <message>
        <source>Brak danych nasycenia materiału %1.</source>
        <translation>No saturation data for material %1.</translation>
    </message>
    <message>
        <source>ponad nasycenie: nie może pracować</source>
        <translation>beyond saturation: cannot work</translation>
    </message>
    <message>
        <source>Materiał na cewkę przy f, gdy µ′/µ″ co najmniej %1 (rdzeń sam pozwala na Q %1).</source>
        <translation>A material for a coil at f when µ′/µ″ is at least %1 (the core alone allows a Q of %1).</translation>
    </message>
    <message>
        <source>żaden ferryt katalogu się nie nada</source>
        <translation>no ferrite of the catalogue will do</translation>
    </message>
    <message>
        <source>nadadzą się: %1</source>
        <translation>these will do: %1</translation>
    </message>
    <message>
        <source>Materiał przy f</source>
        <translation>Material at f</translation>
    </message>
    <message>
        <source>µ′/µ″ %1</source>
        <translation>µ′/µ″ %1</translation>
    </message>
    <message>
        <source>materiał nie na tę częstotliwość; %1</source>
        <translation>the wrong material for this frequency; %1</translation>
    </message>
    <message>
        <source>µ′ %1</source>
        <translation>µ′ %1</translation>
    </message>
    <message>
        <source>ponad rezonansem materiału; %1</source>
        <translation>beyond the material&apos;s resonance; %1</translation>
    </message>
    <message>
        <source>Brak przenikalności zespolonej materiału %1 przy tej częstotliwości</source>
        <translation>No complex permeability of material %1 at this frequency</translation>
    </message>
    <message>
        <source>ekstrapolacja</source>
        <translation>extrapolated</translation>
    </message>
    <message>
        <source>źródło nie podaje zakresu</source>
        <translation>the source gives no range</translation>
    </message>
    <message>
        <source>Źródło równania nie podaje zakresu częstotliwości, w którym je dopasowano: liczba może być ekstrapolacją.</source>
        <translation>The equation&apos;s source gives no frequency range it was fitted on: the figure may be an extrapolation.</translation>
    </message>
    <message>
        <source>Materiał rdzenia nieznany: wybierz rdzeń z katalogu</source>
        <translation>The core&apos;s material is unknown: choose a core from the catalogue</translation>
    </message>
    <message>
        <source>Brak danych strat materiału %1 przy tej częstotliwości</source>
        <translation>No loss data for material %1 at this frequency</translation>
    </message>
    <message>
        <source>Naskórkowość przy temperaturze miedzi</source>
        <translation>Skin effect at the copper&apos;s temperature</translation>
    </message>
    <message>
        <source>ΔT ≈ (P[mW] / A[cm²])^0,833, Micrometals</source>
        <translation>ΔT ≈ (P[mW] / A[cm²])^0.833, Micrometals</translation>
    </message>
    <message>
        <source>reguła podana do %1 K</source>
        <translation>the rule is published up to %1 K</translation>
    </message>
    <message>
        <source>zakres reguły nieznany</source>
        <translation>the rule&apos;s range unknown</translation>
    </message>
    <message>
        <source>ponad %1 °C — reguła nie obowiązuje</source>
        <translation>above %1 °C — the rule does not hold</translation>
    </message>
    <message>
        <source>rośnie bez końca — reguła nie obowiązuje</source>
        <translation>rises without end — the rule does not hold</translation>
    </message>
    <message>
        <source>nie może pracować</source>
        <translation>cannot work</translation>
    </message>
    <message>
        <source>Z mocy traconej i powierzchni rdzenia %1 cm² (%2); %3</source>
        <translation>From the power lost and the core&apos;s surface of %1 cm² (%2); %3</translation>
    </message>
    <message>
        <source>Z mocy traconej i powierzchni rdzenia %1 cm² (%2; %3); zalecenie: przyrost do %4 K (%5)</source>
        <translation>From the power lost and the core&apos;s surface of %1 cm² (%2; %3); guideline: a rise of up to %4 K (%5)</translation>
    </message>
    <message>
        <source>Z mocy traconej i powierzchni rdzenia %1 cm² (%2; %3); producent nie podaje zalecanego przyrostu.</source>
        <translation>From the power lost and the core&apos;s surface of %1 cm² (%2; %3); the manufacturer gives no recommended rise.</translation>
    </message>
    <message>
        <source>temperatura Curie</source>
        <translation>the Curie temperature</translation>
    </message>
    <message>
        <source>granica starzenia cieplnego</source>
        <translation>the thermal ageing limit</translation>
    </message>
    <message>
        <source>%1 materiału %2: %3 °C (%4)</source>
        <translation>%1 of material %2: %3 °C (%4)</translation>
    </message>
    <message>
        <source>Brak danych: dane nie podają, jaka jest %1 materiału %2</source>
        <translation>No data: the data do not give %1 of material %2</translation>
    </message>
    <message>
        <source>Temperatura rdzenia</source>
        <translation>Core temperature</translation>
    </message>
    <message>
        <source>%1 °C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>ponad temperaturą Curie: nie może pracować</source>
        <translation>above the Curie temperature: cannot work</translation>
    </message>
    <message>
        <source>Otoczenie %1 °C plus przyrost. %2</source>
        <translation>Ambient %1 °C plus the rise. %2</translation>
    </message>
    <message>
        <source>Straty podnoszą temperaturę, ta rezystancję: rozwiązane kolejnymi przybliżeniami.</source>
        <translation>The loss raises the temperature, which raises the resistance: solved by successive approximation.</translation>
    </message>
    <message>
        <source>Bez przyrostu temperatury rdzenia przyjęto otoczenie %1 °C.</source>
        <translation>Without the core&apos;s rise the ambient %1 °C is taken.</translation>
    </message>
    <message>
        <source>Klasa cieplna emalii: %1 °C (%2)</source>
        <translation>The enamel&apos;s thermal class: %1 °C (%2)</translation>
    </message>
    <message>
        <source>Brak danych: dane nie podają klasy cieplnej emalii</source>
        <translation>No data: the data give no thermal class of the enamel</translation>
    </message>
    <message>
        <source>model nie daje Q: %1</source>
        <translation>the model gives no Q: %1</translation>
    </message>
    <message>
        <source>Skąd ta cewka</source>
        <translation>Where this coil comes from</translation>
    </message>
    <message>
        <source>Cewka sieci</source>
        <translation>A network&apos;s coil</translation>
    </message>
    <message>
        <source>pole %1 zmienione w tym oknie</source>
        <translation>field %1 changed in this window</translation>
    </message>
    <message>
        <source>uzwojenie zmienione w tym oknie</source>
        <translation>winding changed in this window</translation>
    </message>
    <message>
        <source>Cewka wpisana w tym oknie.</source>
        <translation>A coil entered in this window.</translation>
    </message>
    <message>
        <source>na toroidzie</source>
        <translation>on a toroid</translation>
    </message>
    <message>
        <source>jednowarstwowa</source>
        <translation>single-layer</translation>
    </message>
    <message>
        <source>Cewka z okna LC: %1, %2 uH przy %3 MHz. Okno LC nie podaje mocy: napięcie U sk. jest wpisem tego okna.</source>
        <translation>Coil from the LC window: %1, %2 uH at %3 MHz. The LC window gives no power: the voltage U rms is this window&apos;s own entry.</translation>
    </message>
    <message>
        <source>Nie odpowiada już cewce z okna LC (%1, %2 uH przy %3 MHz): %4.</source>
        <translation>No longer matches the coil from the LC window (%1, %2 uH at %3 MHz): %4.</translation>
    </message>
    <message>
        <source>%1 przy %2 MHz i %3 W; napięcie na cewce z sieci.</source>
        <translation>%1 at %2 MHz and %3 W; the coil&apos;s voltage from the network.</translation>
    </message>
    <message>
        <source>Nie odpowiada już: %1 przy %2 MHz i %3 W — %4.</source>
        <translation>No longer matches: %1 at %2 MHz and %3 W — %4.</translation>
    </message>
    <message>
        <source>Uzwojenie zaproponowane przez program, bo żadnego jeszcze nie wybrano.</source>
        <translation>Winding proposed by the program, as none has been chosen yet.</translation>
    </message>
    <message>
        <source>ponad klasą emalii: nie może pracować</source>
        <translation>above the enamel&apos;s class: cannot work</translation>
    </message>
</context>
<context>
    <name>vortan::ContextMenu</name>
    <message>
        <source>&amp;Kopiuj</source>
        <translation>&amp;Copy</translation>
    </message>
</context>
<context>
    <name>vortan::DesignWindow</name>
    <message>
        <source>Projekt sieci wyjściowej</source>
        <translation>Output network design</translation>
    </message>
    <message>
        <source>Pasmo</source>
        <translation>Band</translation>
    </message>
    <message>
        <source>własna częstotliwość</source>
        <translation>own frequency</translation>
    </message>
    <message>
        <source>Dolna krawędź pasma [MHz]</source>
        <translation>Band bottom edge [MHz]</translation>
    </message>
    <message>
        <source>Górna krawędź pasma [MHz]</source>
        <translation>Band top edge [MHz]</translation>
    </message>
    <message>
        <source>Ri [Ω]</source>
        <translation>Ri [Ω]</translation>
    </message>
    <message>
        <source>Ro [Ω]</source>
        <translation>Ro [Ω]</translation>
    </message>
    <message>
        <source>Moc szczytowa PEP [W]</source>
        <translation>Peak envelope power PEP [W]</translation>
    </message>
    <message>
        <source>Zapas wobec granicy [dB]</source>
        <translation>Margin beyond the limit [dB]</translation>
    </message>
    <message>
        <source>WFS w paśmie</source>
        <translation>In-band SWR</translation>
    </message>
    <message>
        <source>Tolerancja kondensatorów [±%]</source>
        <translation>Capacitor tolerance [±%]</translation>
    </message>
    <message>
        <source>Tolerancja cewek [±%]</source>
        <translation>Coil tolerance [±%]</translation>
    </message>
    <message>
        <source>Dobroć własna cewek</source>
        <translation>Coils&apos; unloaded Q</translation>
    </message>
    <message>
        <source>z modelu „Cewka w pracy”</source>
        <translation>from the “Coil at work” model</translation>
    </message>
    <message>
        <source>Cewki nawinięte według modelu okna „Cewka w pracy”: ich Q i indukcyjność z nawinięcia, przy napięciu i prądzie w sieci przy mocy PEP.</source>
        <translation>Coils wound by the model of the “Coil at work” window: their Q and inductance from the winding, at the voltage and current they carry in the network at the PEP.</translation>
    </message>
    <message>
        <source>Dobroć kondensatorów</source>
        <translation>Capacitor Q</translation>
    </message>
    <message>
        <source>Zafalowanie Czebyszewa [dB]</source>
        <translation>Chebyshev ripple [dB]</translation>
    </message>
    <message>
        <source>Szereg kondensatorów</source>
        <translation>Capacitor series</translation>
    </message>
    <message>
        <source>Liczba prób tolerancji</source>
        <translation>Tolerance builds</translation>
    </message>
    <message>
        <source>Poziom wzmacniacza przy %1f [dBc]</source>
        <translation>Amplifier level at %1f [dBc]</translation>
    </message>
    <message>
        <source>nie znany</source>
        <translation>not known</translation>
    </message>
    <message>
        <source>Zadanie</source>
        <translation>Task</translation>
    </message>
    <message>
        <source>Pa&amp;smo:</source>
        <translation>&amp;Band:</translation>
    </message>
    <message>
        <source>&amp;Od [MHz]:</source>
        <translation>&amp;From [MHz]:</translation>
    </message>
    <message>
        <source>&amp;Do [MHz]:</source>
        <translation>&amp;To [MHz]:</translation>
    </message>
    <message>
        <source>R&amp;i [Ω]:</source>
        <translation>R&amp;i [Ω]:</translation>
    </message>
    <message>
        <source>&amp;Ro [Ω]:</source>
        <translation>R&amp;o [Ω]:</translation>
    </message>
    <message>
        <source>&amp;Moc PEP:</source>
        <translation>&amp;Power (PEP):</translation>
    </message>
    <message>
        <source>&amp;Zapas [dB]:</source>
        <translation>&amp;Margin [dB]:</translation>
    </message>
    <message>
        <source>&amp;WFS w paśmie:</source>
        <translation>In-band S&amp;WR:</translation>
    </message>
    <message>
        <source>Za&amp;falowanie [dB]:</source>
        <translation>Rippl&amp;e [dB]:</translation>
    </message>
    <message>
        <source>Poziomy wzmacniacza [dBc]:</source>
        <translation>Amplifier levels [dBc]:</translation>
    </message>
    <message>
        <source>Tolerancja &amp;C [±%]:</source>
        <translation>&amp;C tolerance [±%]:</translation>
    </message>
    <message>
        <source>Tolerancja &amp;L [±%]:</source>
        <translation>&amp;L tolerance [±%]:</translation>
    </message>
    <message>
        <source>Szere&amp;g C:</source>
        <translation>C &amp;series:</translation>
    </message>
    <message>
        <source>Q c&amp;ewek:</source>
        <translation>Coil &amp;Q:</translation>
    </message>
    <message>
        <source>Q &amp;kondensatorów:</source>
        <translation>Capacito&amp;r Q:</translation>
    </message>
    <message>
        <source>Liczba pró&amp;b:</source>
        <translation>B&amp;uilds:</translation>
    </message>
    <message>
        <source>&amp;Projektuj</source>
        <translation>&amp;Design</translation>
    </message>
    <message>
        <source>&amp;Anuluj</source>
        <translation>C&amp;ancel</translation>
    </message>
    <message>
        <source>Postęp projektu</source>
        <translation>Design progress</translation>
    </message>
    <message>
        <source>Sieć</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>Spełnia</source>
        <translation>Meets</translation>
    </message>
    <message>
        <source>Najgorszy WFS w paśmie</source>
        <translation>Worst in-band SWR</translation>
    </message>
    <message>
        <source>Najgorsza harmoniczna wobec granicy</source>
        <translation>Worst harmonic against the limit</translation>
    </message>
    <message>
        <source>Sprawność</source>
        <translation>Efficiency</translation>
    </message>
    <message>
        <source>Części</source>
        <translation>Parts</translation>
    </message>
    <message>
        <source>Najbardziej obciążona część</source>
        <translation>Most stressed part</translation>
    </message>
    <message>
        <source>Uzysk</source>
        <translation>Yield</translation>
    </message>
    <message>
        <source>Uwagi</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Ranking kandydatów</source>
        <translation>Candidates ranked</translation>
    </message>
    <message>
        <source>Harmoniczne wybranego kandydata</source>
        <translation>Harmonics of the chosen candidate</translation>
    </message>
    <message>
        <source>Część</source>
        <translation>Part</translation>
    </message>
    <message>
        <source>Obliczona</source>
        <translation>Computed</translation>
    </message>
    <message>
        <source>Do kupienia</source>
        <translation>To buy</translation>
    </message>
    <message>
        <source>Napięcie szczytowe</source>
        <translation>Peak voltage</translation>
    </message>
    <message>
        <source>Prąd sk.</source>
        <translation>RMS current</translation>
    </message>
    <message>
        <source>Straty</source>
        <translation>Loss</translation>
    </message>
    <message>
        <source>Napięcie znamionowe</source>
        <translation>Voltage rating</translation>
    </message>
    <message>
        <source>Dielektryk</source>
        <translation>Dielectric</translation>
    </message>
    <message>
        <source>Nawinięcie</source>
        <translation>Winding</translation>
    </message>
    <message>
        <source>Werdykt modelu cewki</source>
        <translation>Coil model&apos;s verdict</translation>
    </message>
    <message>
        <source>Części wybranego kandydata</source>
        <translation>Parts of the chosen candidate</translation>
    </message>
    <message>
        <source>Pokaż w „Charakterystyka sieci”</source>
        <translation>Show in “Network response”</translation>
    </message>
    <message>
        <source>Arkusz b&amp;udowy</source>
        <translation>Build s&amp;heet</translation>
    </message>
    <message>
        <source>Kopiuj &amp;tabele</source>
        <translation>Cop&amp;y tables</translation>
    </message>
    <message>
        <source>Tabele CS&amp;V…</source>
        <translation>Tables CS&amp;V…</translation>
    </message>
    <message>
        <source>Zapisz pro&amp;jekt…</source>
        <translation>Save desi&amp;gn…</translation>
    </message>
    <message>
        <source>Otw&amp;órz projekt…</source>
        <translation>Open desig&amp;n…</translation>
    </message>
    <message>
        <source>Bez programu, który pokazuje sieci, nie ma dokąd przekazać projektu.</source>
        <translation>Without the program that shows networks there is nowhere to hand the design over to.</translation>
    </message>
    <message>
        <source>„%1” nie przyjęte: pole %2 przyjmuje liczby od %3 do %4.</source>
        <translation>“%1” not taken: the field %2 takes numbers from %3 to %4.</translation>
    </message>
    <message>
        <source>Tekst CSV (*.csv)</source>
        <translation>CSV text (*.csv)</translation>
    </message>
    <message>
        <source>Projekt sieci Vortan (*.vortan-design);;Wszystkie pliki (*)</source>
        <translation>Vortan network design (*.vortan-design);;All files (*)</translation>
    </message>
    <message>
        <source> pF</source>
        <translation> pF</translation>
    </message>
    <message>
        <source> uH</source>
        <translation> uH</translation>
    </message>
    <message>
        <source>&gt; 100</source>
        <translation>&gt; 100</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>ITU RR Dod. 3, amatorskie &lt; 30 MHz</source>
        <translation>ITU RR App. 3, amateur &lt; 30 MHz</translation>
    </message>
    <message>
        <source>ITU RR Dod. 3, ogólna</source>
        <translation>ITU RR App. 3, general</translation>
    </message>
    <message>
        <source>Granica harmonicznych: %1, 43 + 10·log P dB lub %2 dB, co łagodniejsze: %3 dB poniżej nośnej przy %4 W PEP; z zapasem %5 dB.</source>
        <translation>Harmonic limit: %1, 43 + 10·log P dB or %2 dB, whichever is less strict: %3 dB below the carrier at %4 W PEP; with the margin %5 dB.</translation>
    </message>
    <message>
        <source>Granica harmonicznych: brak danych dla tej częstotliwości.</source>
        <translation>Harmonic limit: no data for this frequency.</translation>
    </message>
    <message>
        <source>Harmoniczne liczone z poziomami wzmacniacza.</source>
        <translation>Harmonics reckoned with the amplifier&apos;s levels.</translation>
    </message>
    <message>
        <source>Poziomy wzmacniacza nie podane: sieć sama musi dać całe tłumienie.</source>
        <translation>Amplifier levels not given: the network alone must give the whole attenuation.</translation>
    </message>
    <message>
        <source>Dolna krawędź pasma (%1 MHz) leży powyżej górnej (%2 MHz).</source>
        <translation>The band&apos;s bottom edge (%1 MHz) lies above its top edge (%2 MHz).</translation>
    </message>
    <message>
        <source>„%1” nie przyjęte: poziom wzmacniacza przy %2f podaje się w dBc, liczbą od %3 do %4, np. %5.</source>
        <translation>“%1” not taken: the amplifier&apos;s level at %2f is given in dBc, a number from %3 to %4, e.g. %5.</translation>
    </message>
    <message>
        <source>Poziomy wzmacniacza podaje się kolejno od 2f: brak poziomu przy %1f.</source>
        <translation>The amplifier&apos;s levels are given in turn from 2f on: the level at %1f is missing.</translation>
    </message>
    <message>
        <source>Projektowanie…</source>
        <translation>Designing…</translation>
    </message>
    <message>
        <source>Przerywanie…</source>
        <translation>Cancelling…</translation>
    </message>
    <message>
        <source>Tego zadania nie da się policzyć: %1</source>
        <translation>This task cannot be worked out: %1</translation>
    </message>
    <message>
        <source>Przerwano: pokazano kandydatów policzonych do tej chwili.</source>
        <translation>Cancelled: the candidates worked out so far are shown.</translation>
    </message>
    <message>
        <source>Żadna sieć nie spełnia zadania; dlaczego i co pomoże: w tabeli, przy każdym kandydacie.</source>
        <translation>No network meets the task; why, and what would help: in the table, beside each candidate.</translation>
    </message>
    <message>
        <source>Gotowe: najlepszy kandydat to %1.</source>
        <translation>Done: the best candidate is %1.</translation>
    </message>
    <message>
        <source>PI Q %1</source>
        <translation>PI Q %1</translation>
    </message>
    <message>
        <source>PI</source>
        <translation>PI</translation>
    </message>
    <message>
        <source>PI-L</source>
        <translation>PI-L</translation>
    </message>
    <message>
        <source>Butterworth</source>
        <translation>Butterworth</translation>
    </message>
    <message>
        <source>Czebyszew</source>
        <translation>Chebyshev</translation>
    </message>
    <message>
        <source>Cauer</source>
        <translation>Cauer</translation>
    </message>
    <message>
        <source>L + %1</source>
        <translation>L + %1</translation>
    </message>
    <message>
        <source>PI + %1</source>
        <translation>PI + %1</translation>
    </message>
    <message>
        <source>PI-L + %1</source>
        <translation>PI-L + %1</translation>
    </message>
    <message>
        <source>najmniejsze tłumienie %1f w paśmie: %2 dB, potrzeba %3 dB (granica i zapas)</source>
        <translation>the least attenuation of %1f over the band: %2 dB, %3 dB needed (the limit and the margin)</translation>
    </message>
    <message>
        <source>Ri %1 Ω i Ro %2 Ω są zbyt bliskie dla sieci PI przy Q, którego wymaga granica. Pomoże: filtr dolnoprzepustowy za dopasowaniem (kandydaci z filtrem).</source>
        <translation>Ri %1 Ω and Ro %2 Ω are too close for a PI network at the Q the limit needs. What helps: a low-pass filter after a match (the candidates with a filter).</translation>
    </message>
    <message>
        <source>Ri i Ro są zbyt bliskie dla sieci PI przy Q, którego wymaga granica. Pomoże: filtr dolnoprzepustowy za dopasowaniem (kandydaci z filtrem).</source>
        <translation>Ri and Ro are too close for a PI network at the Q the limit needs. What helps: a low-pass filter after a match (the candidates with a filter).</translation>
    </message>
    <message>
        <source>Żadne Q obciążenia nie utrzymuje WFS w całym paśmie i zarazem granicy harmonicznych (%1). Pomoże: filtr dolnoprzepustowy za siecią, węższe pasmo albo większy WFS w paśmie.</source>
        <translation>No loaded Q holds the SWR over the whole band and meets the harmonic limit too (%1). What helps: a low-pass filter after the network, a narrower band or a larger in-band SWR.</translation>
    </message>
    <message>
        <source>Pasmo obejmuje oktawę lub więcej: 2f jego dolnej krawędzi leży w nim samym, żaden filtr dolnoprzepustowy jej nie stłumi. Pomoże: węższe pasmo.</source>
        <translation>The band spans an octave or more: 2f of its bottom edge lies within it, and no low-pass filter can suppress it. What helps: a narrower band.</translation>
    </message>
    <message>
        <source>Zafalowanie %1 dB samo daje WFS %2, ponad żądany %3. Pomoże: mniejsze zafalowanie albo większy WFS w paśmie.</source>
        <translation>A ripple of %1 dB alone gives an SWR of %2, above the %3 asked. What helps: a smaller ripple or a larger in-band SWR.</translation>
    </message>
    <message>
        <source>Żaden filtr Cauera nie stawia zera transmisji na 2f dolnej krawędzi pasma. Pomoże: filtr Czebyszewa albo inne zafalowanie.</source>
        <translation>No Cauer filter puts a transmission zero on 2f of the band&apos;s bottom edge. What helps: a Chebyshev filter or another ripple.</translation>
    </message>
    <message>
        <source>Filtru dolnoprzepustowego nie da się zaprojektować dla tego zadania.</source>
        <translation>No low-pass filter can be designed for this task.</translation>
    </message>
    <message>
        <source>Żaden rząd do %1 nie spełnia granicy z zapasem: %2. Pomoże: filtr Cauera, mniejszy zapas albo poziomy harmonicznych wzmacniacza, jeśli są znane.</source>
        <translation>No order up to %1 meets the limit with the margin: %2. What helps: a Cauer filter, a smaller margin, or the amplifier&apos;s harmonic levels where they are known.</translation>
    </message>
    <message>
        <source>Przerwano, zanim go policzono.</source>
        <translation>Cancelled before it was worked out.</translation>
    </message>
    <message>
        <source>%1f: %2 dB poniżej granicy</source>
        <translation>%1f: %2 dB below the limit</translation>
    </message>
    <message>
        <source>%1f: %2 dB ponad granicą</source>
        <translation>%1f: %2 dB above the limit</translation>
    </message>
    <message>
        <source>%1: ponad najwyższe typowe napięcie</source>
        <translation>%1: beyond the highest common rating</translation>
    </message>
    <message>
        <source>%1: %2 % napięcia znamionowego</source>
        <translation>%1: %2 % of its voltage rating</translation>
    </message>
    <message>
        <source>tak</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>nie, po zaokrągleniu części</source>
        <translation>no, once its parts are rounded</translation>
    </message>
    <message>
        <source>uzysk poniżej 95 %</source>
        <translation>yield below 95 %</translation>
    </message>
    <message>
        <source>nie znaleziono</source>
        <translation>not found</translation>
    </message>
    <message>
        <source>ceramiczny C0G/NP0</source>
        <translation>C0G/NP0 ceramic</translation>
    </message>
    <message>
        <source>mikowy (mika srebrzona)</source>
        <translation>silver mica</translation>
    </message>
    <message>
        <source>nadawczy (mikowy, próżniowy lub ceramiczny „doorknob”)</source>
        <translation>transmitting (mica, vacuum or ceramic “doorknob”)</translation>
    </message>
    <message>
        <source>%1 nawinięta</source>
        <translation>%1 as wound</translation>
    </message>
    <message>
        <source>%1, nie nawinięta</source>
        <translation>%1, not wound</translation>
    </message>
    <message>
        <source>poza zakresem typowych części</source>
        <translation>beyond the range of common parts</translation>
    </message>
    <message>
        <source>%1 ‖ %2 = %3 (%4)</source>
        <translation>%1 ‖ %2 = %3 (%4)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 V</source>
        <translation>%1 V</translation>
    </message>
    <message>
        <source>%1 → ponad %2 V</source>
        <translation>%1 → over %2 V</translation>
    </message>
    <message>
        <source>%1 → %2 V</source>
        <translation>%1 → %2 V</translation>
    </message>
    <message>
        <source>Uzysk tolerancji nie policzony (projekt z pliku: „Projektuj” policzy go na nowo).</source>
        <translation>Tolerance yield not worked out (a design from a file: “Design” works it out again).</translation>
    </message>
    <message>
        <source> (C ±%1 %, L ±%2 %)</source>
        <translation> (C ±%1 %, L ±%2 %)</translation>
    </message>
    <message>
        <source>Uzysk poniżej 95 %: %1 z %2 zbudowanych%3 spełnia granicę z zapasem i WFS w paśmie.</source>
        <translation>Yield below 95 %: %1 of %2 builds%3 meet the limit with the margin and the in-band SWR.</translation>
    </message>
    <message>
        <source>Uzysk: %1 z %2 zbudowanych%3 spełnia granicę z zapasem i WFS w paśmie.</source>
        <translation>Yield: %1 of %2 builds%3 meet the limit with the margin and the in-band SWR.</translation>
    </message>
    <message>
        <source>Najgorszy egzemplarz: WFS %1, %2.</source>
        <translation>The worst build: SWR %1, %2.</translation>
    </message>
    <message>
        <source>Najwięcej kosztuje tolerancja %1: z nią dokładną uzysk wyniósłby %2.</source>
        <translation>%1&apos;s tolerance costs the most: with it exact the yield would be %2.</translation>
    </message>
    <message>
        <source>Pomoże: części o węższej tolerancji albo większy zapas projektu.</source>
        <translation>What helps: parts of a closer tolerance or a larger design margin.</translation>
    </message>
    <message>
        <source>%1: nie znaleziono. %2</source>
        <translation>%1: not found. %2</translation>
    </message>
    <message>
        <source>%1: harmoniczne w paśmie (części zaokrąglone, jak kupione i nawinięte) i części.</source>
        <translation>%1: harmonics over the band (parts rounded, as bought and wound) and parts.</translation>
    </message>
    <message>
        <source>Harmoniczna</source>
        <translation>Harmonic</translation>
    </message>
    <message>
        <source>Najgorzej przy f [MHz]</source>
        <translation>Worst at f [MHz]</translation>
    </message>
    <message>
        <source>Sama sieć [dB]</source>
        <translation>Network alone [dB]</translation>
    </message>
    <message>
        <source>Z poziomem wzmacniacza [dBc]</source>
        <translation>With the amplifier&apos;s level [dBc]</translation>
    </message>
    <message>
        <source>Granica z zapasem [dB]</source>
        <translation>Limit with margin [dB]</translation>
    </message>
    <message>
        <source>Wobec granicy [dB]</source>
        <translation>Against the limit [dB]</translation>
    </message>
    <message>
        <source>nie może pracować: %1</source>
        <translation>cannot work: %1</translation>
    </message>
    <message>
        <source>bez nawinięcia: Q %1 z pola</source>
        <translation>no winding: Q %1 from the field</translation>
    </message>
    <message>
        <source> V</source>
        <translation> V</translation>
    </message>
    <message>
        <source> A</source>
        <translation> A</translation>
    </message>
    <message>
        <source> W</source>
        <translation> W</translation>
    </message>
    <message>
        <source>Tabele zapisane: %1.</source>
        <translation>Tables saved: %1.</translation>
    </message>
    <message>
        <source>Nie ma czego zapisać: wybierz znalezionego kandydata.</source>
        <translation>Nothing to save: choose a candidate that was found.</translation>
    </message>
    <message>
        <source>Projekt zapisany: %1.</source>
        <translation>Design saved: %1.</translation>
    </message>
    <message>
        <source>Nie udało się otworzyć pliku %1: %2.</source>
        <translation>Could not open the file %1: %2.</translation>
    </message>
    <message>
        <source>Pliku %1 nie otwarto: zapisała go nowsza wersja programu (%2). Ta wersja go nie czyta; otwórz go nowszą.</source>
        <translation>The file %1 was not opened: a newer version of the program wrote it (%2). This version does not read it; open it with a newer one.</translation>
    </message>
    <message>
        <source>Plik %1 nie jest poprawnym projektem: wiersz %2: %3.</source>
        <translation>The file %1 is not a sound design: line %2: %3.</translation>
    </message>
    <message>
        <source>Plik %1 nie jest poprawnym projektem: %2.</source>
        <translation>The file %1 is not a sound design: %2.</translation>
    </message>
    <message>
        <source>Projekt otwarty: %1.</source>
        <translation>Design opened: %1.</translation>
    </message>
    <message>
        <source>Nie udało się przekazać projektu: %1</source>
        <translation>Could not hand the design over: %1</translation>
    </message>
    <message>
        <source>Przerwano: okno zamknięte.</source>
        <translation>Cancelled: the window was closed.</translation>
    </message>
    <message>
        <source>Q cewek z modelu „Cewka w pracy”</source>
        <translation>Coils&apos; Q from the “Coil at work” model</translation>
    </message>
    <message>
        <source>Harmoniczne</source>
        <translation>Harmonics</translation>
    </message>
    <message>
        <source>Tego nie da się pokazać: %1</source>
        <translation>This cannot be shown: %1</translation>
    </message>
    <message>
        <source>Jego części nie dadzą się kupić ani nawinąć tak, jak wyszły z obliczeń.</source>
        <translation>Its parts cannot be bought or wound as they came out of the calculation.</translation>
    </message>
</context>
<context>
    <name>vortan::Dialogs</name>
    <message>
        <source>Floating point division by zero</source>
        <translation>Floating point division by zero</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Invalid floating point operation</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Floating point overflow</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>vortan::Licences</name>
    <message>
        <source>Licencje</source>
        <translation>Licences</translation>
    </message>
    <message>
        <source>Vortan jest wolnym oprogramowaniem: można go rozpowszechniać i zmieniać na warunkach Powszechnej Licencji Publicznej GNU (GNU GPL) w wersji 3 albo, według własnego wyboru, w dowolnej późniejszej wersji (GPL-3.0-or-later).
Program jest rozpowszechniany BEZ JAKIEJKOLWIEK GWARANCJI, nawet domyślnej gwarancji PRZYDATNOŚCI HANDLOWEJ albo PRZYDATNOŚCI DO OKREŚLONEGO CELU.
Pełny tekst licencji jest w pliku LICENSE.txt obok programu (w Debianie: /usr/share/common-licenses/GPL-3) i na stronie https://www.gnu.org/licenses/gpl-3.0.html.
Poniżej, po angielsku: części innych projektów, z ich licencjami i źródłami.</source>
        <translation>Vortan is free software: you can redistribute and change it under the terms of the GNU General Public License (GNU GPL), version 3 or, at your option, any later version (GPL-3.0-or-later).
The program is distributed WITHOUT ANY WARRANTY, not even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE.
The full text of the licence is in the file LICENSE.txt beside the program (on Debian: /usr/share/common-licenses/GPL-3) and at https://www.gnu.org/licenses/gpl-3.0.html.
Below: the parts of other projects, with their licences and sources.</translation>
    </message>
    <message>
        <source>&amp;Licencje</source>
        <translation>&amp;Licences</translation>
    </message>
</context>
<context>
    <name>vortan::NumberTexts</name>
    <message>
        <source>„%1” nie przyjęte: separatorem dziesiętnym jest „%2”, np. %3.</source>
        <translation>“%1” not taken: the decimal separator is “%2”, as in %3.</translation>
    </message>
</context>
<context>
    <name>vortan::ResponseLink</name>
    <message>
        <source>Charakterystyka sieci...</source>
        <translation>Network response...</translation>
    </message>
    <message>
        <source>Najpierw oblicz sieć.</source>
        <translation>Calculate a network first.</translation>
    </message>
    <message>
        <source>Nie można wczytać modułu charakterystyki sieci.</source>
        <translation>The network response module cannot be loaded.</translation>
    </message>
    <message>
        <source>%1: inny interfejs modułu</source>
        <translation>%1: a different module interface</translation>
    </message>
    <message>
        <source>Nie można przeanalizować sieci.</source>
        <translation>The network cannot be analysed.</translation>
    </message>
    <message>
        <source>Nie można przeanalizować sieci: %1</source>
        <translation>The network cannot be analysed: %1</translation>
    </message>
    <message>
        <source>Zaprojektuj sieć spełniającą normę…</source>
        <translation>Design a network that meets the limit…</translation>
    </message>
    <message>
        <source>Projekt tylko dla sieci PI i L.</source>
        <translation>A design only for PI and L networks.</translation>
    </message>
    <message>
        <source>Nie można otworzyć okna projektu sieci wyjściowej: moduł go nie zawiera.</source>
        <translation>Cannot open the output network design window: the module does not hold it.</translation>
    </message>
    <message>
        <source>Nie można otworzyć okna projektu sieci wyjściowej: %1</source>
        <translation>Cannot open the output network design window: %1</translation>
    </message>
    <message>
        <source>Nie można otworzyć okna projektu sieci wyjściowej.</source>
        <translation>Cannot open the output network design window.</translation>
    </message>
    <message>
        <source>Zaprojektowanej sieci nie da się pokazać: %1</source>
        <translation>The designed network cannot be shown: %1</translation>
    </message>
    <message>
        <source>nie łączy Ri z Ro tej sieci PI lub L.</source>
        <translation>it does not join Ri to Ro of this PI or L network.</translation>
    </message>
</context>
<context>
    <name>vortan::ResponsePlot</name>
    <message>
        <source>f [MHz]</source>
        <translation>f [MHz]</translation>
    </message>
    <message>
        <source>Transmisja do obciążenia [dB]</source>
        <translation>Transmission to the load [dB]</translation>
    </message>
    <message>
        <source>WFS (SWR) na wejściu, linie kropkowane</source>
        <translation>Input SWR, dotted lines</translation>
    </message>
    <message>
        <source>wykresu nie udało się narysować</source>
        <translation>the plot could not be drawn</translation>
    </message>
</context>
<context>
    <name>vortan::ResponseWindow</name>
    <message>
        <source>Charakterystyka sieci</source>
        <translation>Network response</translation>
    </message>
    <message>
        <source>Moc w obciążeniu [W]</source>
        <translation>Power in the load [W]</translation>
    </message>
    <message>
        <source>Dobroć własna cewki</source>
        <translation>Unloaded Q of the coil</translation>
    </message>
    <message>
        <source>Dobroć kondensatorów</source>
        <translation>Capacitor Q</translation>
    </message>
    <message>
        <source>Od [MHz]</source>
        <translation>From [MHz]</translation>
    </message>
    <message>
        <source>Do [MHz]</source>
        <translation>To [MHz]</translation>
    </message>
    <message>
        <source>&amp;Moc:</source>
        <translation>&amp;Power:</translation>
    </message>
    <message>
        <source>Q &amp;cewki:</source>
        <translation>&amp;Coil Q:</translation>
    </message>
    <message>
        <source>Q k&amp;ondensatorów:</source>
        <translation>Capacit&amp;or Q:</translation>
    </message>
    <message>
        <source>&amp;Od [MHz]:</source>
        <translation>&amp;From [MHz]:</translation>
    </message>
    <message>
        <source>&amp;Do [MHz]:</source>
        <translation>&amp;To [MHz]:</translation>
    </message>
    <message>
        <source>f [MHz]</source>
        <translation>f [MHz]</translation>
    </message>
    <message>
        <source>Wykres transmisji i WFS</source>
        <translation>Plot of transmission and SWR</translation>
    </message>
    <message>
        <source>Wariant</source>
        <translation>Variant</translation>
    </message>
    <message>
        <source>Elementy</source>
        <translation>Elements</translation>
    </message>
    <message>
        <source>WFS przy f</source>
        <translation>SWR at f</translation>
    </message>
    <message>
        <source>A(2f) [dBc]</source>
        <translation>A(2f) [dBc]</translation>
    </message>
    <message>
        <source>A(3f) [dBc]</source>
        <translation>A(3f) [dBc]</translation>
    </message>
    <message>
        <source>Zapas 2f wobec granicy [dB]</source>
        <translation>2f margin to the limit [dB]</translation>
    </message>
    <message>
        <source>Porównanie wariantów</source>
        <translation>Comparison of the variants</translation>
    </message>
    <message>
        <source>Wykres &amp;PNG...</source>
        <translation>Plot &amp;PNG...</translation>
    </message>
    <message>
        <source>Przebieg &amp;CSV...</source>
        <translation>Sweep &amp;CSV...</translation>
    </message>
    <message>
        <source>&amp;Kopiuj tabele</source>
        <translation>&amp;Copy tables</translation>
    </message>
    <message>
        <source>Obraz PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Tekst CSV (*.csv)</source>
        <translation>CSV text (*.csv)</translation>
    </message>
    <message>
        <source>Wartości okna</source>
        <translation>Window&apos;s values</translation>
    </message>
    <message>
        <source>Dopasowanie dokładne</source>
        <translation>Exact match</translation>
    </message>
    <message>
        <source>Przy tym Q nie ma sieci PI dopasowanej dokładnie.</source>
        <translation>No PI network matches exactly at this Q.</translation>
    </message>
    <message>
        <source>Wartości okna, E12</source>
        <translation>Window&apos;s values, E12</translation>
    </message>
    <message>
        <source>Dokładne, E12</source>
        <translation>Exact, E12</translation>
    </message>
    <message>
        <source>Schemat 1</source>
        <translation>Scheme 1</translation>
    </message>
    <message>
        <source>C1 wychodzi ujemne: schematu 1 nie da się zbudować.</source>
        <translation>C1 comes out negative: scheme 1 cannot be built.</translation>
    </message>
    <message>
        <source>Schemat 2</source>
        <translation>Scheme 2</translation>
    </message>
    <message>
        <source>Schemat 2 nie ma rozwiązania.</source>
        <translation>Scheme 2 has no solution.</translation>
    </message>
    <message>
        <source> dB</source>
        <translation> dB</translation>
    </message>
    <message>
        <source> dBc</source>
        <translation> dBc</translation>
    </message>
    <message>
        <source>f: </source>
        <translation>f: </translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Wartość</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>X [Ω]</source>
        <translation>X [Ω]</translation>
    </message>
    <message>
        <source>U sk. [V]</source>
        <translation>U rms [V]</translation>
    </message>
    <message>
        <source>U szczyt. [V]</source>
        <translation>U peak [V]</translation>
    </message>
    <message>
        <source>I sk. [A]</source>
        <translation>I rms [A]</translation>
    </message>
    <message>
        <source>Moc bierna [var]</source>
        <translation>Reactive power [var]</translation>
    </message>
    <message>
        <source>Elementy: %1</source>
        <translation>Elements: %1</translation>
    </message>
    <message>
        <source>Wielkość</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Podsumowanie: %1</source>
        <translation>Summary: %1</translation>
    </message>
    <message>
        <source> pF</source>
        <translation> pF</translation>
    </message>
    <message>
        <source> uH</source>
        <translation> uH</translation>
    </message>
    <message>
        <source>Impedancja wejściowa przy f</source>
        <translation>Input impedance at f</translation>
    </message>
    <message>
        <source> Ω</source>
        <translation> Ω</translation>
    </message>
    <message>
        <source>WFS (SWR) względem źródła %1 Ω</source>
        <translation>SWR against the %1 Ω source</translation>
    </message>
    <message>
        <source>Straty niedopasowania</source>
        <translation>Mismatch loss</translation>
    </message>
    <message>
        <source>Transmisja przy f</source>
        <translation>Transmission at f</translation>
    </message>
    <message>
        <source>Harmoniczna %1f</source>
        <translation>Harmonic %1f</translation>
    </message>
    <message>
        <source>%1 dBc (granica %2 dBc, %3)</source>
        <translation>%1 dBc (limit %2 dBc, %3)</translation>
    </message>
    <message>
        <source>spełniona</source>
        <translation>met</translation>
    </message>
    <message>
        <source>brakuje %1 dB</source>
        <translation>%1 dB short</translation>
    </message>
    <message>
        <source>brak</source>
        <translation>none</translation>
    </message>
    <message>
        <source>, poza f</source>
        <translation>, not at f</translation>
    </message>
    <message>
        <source>Pasmo WFS ≤ %1</source>
        <translation>Band with SWR ≤ %1</translation>
    </message>
    <message>
        <source>Sprawność (Q cewki %1, kondensatorów %2)</source>
        <translation>Efficiency (coil Q %1, capacitor Q %2)</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Moc tracona w cewce</source>
        <translation>Power lost in the coil</translation>
    </message>
    <message>
        <source> W</source>
        <translation> W</translation>
    </message>
    <message>
        <source>Moc tracona w kondensatorach</source>
        <translation>Power lost in the capacitors</translation>
    </message>
    <message>
        <source>Pasmo −3 dB</source>
        <translation>−3 dB bandwidth</translation>
    </message>
    <message>
        <source>Rezonans (maksimum transmisji)</source>
        <translation>Resonance (highest transmission)</translation>
    </message>
    <message>
        <source> MHz</source>
        <translation> MHz</translation>
    </message>
    <message>
        <source>Napięcie obwodu (szczytowe)</source>
        <translation>Tank voltage (peak)</translation>
    </message>
    <message>
        <source> V</source>
        <translation> V</translation>
    </message>
    <message>
        <source>Prąd %1 (sk.)</source>
        <translation>Current of %1 (rms)</translation>
    </message>
    <message>
        <source> A</source>
        <translation> A</translation>
    </message>
    <message>
        <source>Moc pobrana ze źródła</source>
        <translation>Power taken from the source</translation>
    </message>
    <message>
        <source>Porównanie</source>
        <translation>Comparison</translation>
    </message>
    <message>
        <source>f = %1 MHz</source>
        <translation>f = %1 MHz</translation>
    </message>
    <message>
        <source>%1: %2 dB, WFS %3</source>
        <translation>%1: %2 dB, SWR %3</translation>
    </message>
    <message>
        <source> [dB]</source>
        <translation> [dB]</translation>
    </message>
    <message>
        <source> WFS</source>
        <translation> SWR</translation>
    </message>
    <message>
        <source> Re Zwe [Ω]</source>
        <translation> Re Zin [Ω]</translation>
    </message>
    <message>
        <source> Im Zwe [Ω]</source>
        <translation> Im Zin [Ω]</translation>
    </message>
    <message>
        <source>Wykres P&amp;DF...</source>
        <translation>Plot P&amp;DF...</translation>
    </message>
    <message>
        <source>Dokument PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Schemat 2 nie do zbudowania: %1</source>
        <translation>Scheme 2 cannot be built: %1</translation>
    </message>
    <message>
        <source>„%1” nie przyjęte: pole %2 przyjmuje liczby od %3 do %4.</source>
        <translation>“%1” not taken: the field %2 takes numbers from %3 to %4.</translation>
    </message>
    <message>
        <source>poniżej f/2 … powyżej 2f</source>
        <translation>below f/2 … above 2f</translation>
    </message>
    <message>
        <source>poniżej f/2 … %1 MHz</source>
        <translation>below f/2 … %1 MHz</translation>
    </message>
    <message>
        <source>%1 MHz … powyżej 2f</source>
        <translation>%1 MHz … above 2f</translation>
    </message>
    <message>
        <source>%1 … %2 MHz</source>
        <translation>%1 … %2 MHz</translation>
    </message>
    <message>
        <source> (%1 kHz)</source>
        <translation> (%1 kHz)</translation>
    </message>
    <message>
        <source>ponad %1 MHz (żądane %2 MHz), %3</source>
        <translation>over %1 MHz (wanted %2 MHz), %3</translation>
    </message>
    <message>
        <source>%1 MHz (żądane %2 MHz), %3</source>
        <translation>%1 MHz (wanted %2 MHz), %3</translation>
    </message>
    <message>
        <source>moc szczytowa PEP</source>
        <translation>peak envelope power (PEP)</translation>
    </message>
    <message>
        <source>Granica harmonicznych liczona jest od mocy szczytowej obwiedni (PEP).</source>
        <translation>The harmonic limit is reckoned from the peak envelope power (PEP).</translation>
    </message>
    <message>
        <source>Granica harmonicznych: %1, 43 + 10·log P dB lub %2 dB, co łagodniejsze; P to moc szczytowa PEP.</source>
        <translation>Harmonic limit: %1, 43 + 10·log P dB or %2 dB, whichever is less strict; P is the peak envelope power.</translation>
    </message>
    <message>
        <source>ITU RR Dod. 3, amatorskie &lt; 30 MHz</source>
        <translation>ITU RR App. 3, amateur &lt; 30 MHz</translation>
    </message>
    <message>
        <source>ITU RR Dod. 3, ogólna</source>
        <translation>ITU RR App. 3, general</translation>
    </message>
    <message>
        <source>Granica harmonicznych dla %1 W PEP: %2 dBc (%3)</source>
        <translation>Harmonic limit for %1 W PEP: %2 dBc (%3)</translation>
    </message>
    <message>
        <source>Granica harmonicznych</source>
        <translation>Harmonic limit</translation>
    </message>
    <message>
        <source>%1 dBc dla %2 W PEP (%3)</source>
        <translation>%1 dBc for %2 W PEP (%3)</translation>
    </message>
    <message>
        <source>Obwód liczony z dobrocią własną Qo z okna dopasowania LC.</source>
        <translation>The tank is reckoned with its own Qo from the LC matching window.</translation>
    </message>
    <message>
        <source>Krzywe i tabele: elementy z podanymi dobrociami, moc w obciążeniu Ro; cienka krzywa: pierwsza sieć bez strat.</source>
        <translation>Curves and tables: parts with the Q entered, power in the load Ro; thin curve: the first network without losses.</translation>
    </message>
    <message>
        <source>Straty obwodu z jego dobroci własnej Qo (dobroć cewki); moc w obciążeniu Rl; cienka krzywa: pierwszy schemat bez strat.</source>
        <translation>Tank losses from its own Qo (the coil&apos;s Q); power in the load Rl; thin curve: the first scheme without losses.</translation>
    </message>
    <message>
        <source>%1, bez strat</source>
        <translation>%1, lossless</translation>
    </message>
    <message>
        <source>Charakterystyka sieci — dopasowanie LC</source>
        <translation>Network response — LC matching</translation>
    </message>
    <message>
        <source>Charakterystyka sieci — L/PI</source>
        <translation>Network response — L/PI</translation>
    </message>
    <message>
        <source>Sieć PI, f = %1 MHz, Ri = %2 Ω → Ro = %3 Ω, Q = %4</source>
        <translation>PI network, f = %1 MHz, Ri = %2 Ω → Ro = %3 Ω, Q = %4</translation>
    </message>
    <message>
        <source>Sieć L (%1), f = %2 MHz, Ri = %3 Ω → Ro = %4 Ω</source>
        <translation>L network (%1), f = %2 MHz, Ri = %3 Ω → Ro = %4 Ω</translation>
    </message>
    <message>
        <source>dolnoprzepustowa</source>
        <translation>low pass</translation>
    </message>
    <message>
        <source>górnoprzepustowa</source>
        <translation>high pass</translation>
    </message>
    <message>
        <source>Dopasowanie LC, f = %1 MHz, Rg = %2 Ω → Rl = %3 Ω, Qo = %4</source>
        <translation>LC matching, f = %1 MHz, Rg = %2 Ω → Rl = %3 Ω, Qo = %4</translation>
    </message>
    <message>
        <source>, Cg = %1 pF</source>
        <translation>, Cg = %1 pF</translation>
    </message>
    <message>
        <source>&gt; 100</source>
        <translation>&gt; 100</translation>
    </message>
    <message>
        <source>Własne wartości</source>
        <translation>Own values</translation>
    </message>
    <message>
        <source>Wpisz albo wklej wartość w %1, np. %2.</source>
        <translation>Type or paste a value in %1, e.g. %2.</translation>
    </message>
    <message>
        <source>pF</source>
        <translation>pF</translation>
    </message>
    <message>
        <source>uH</source>
        <translation>uH</translation>
    </message>
    <message>
        <source>„%1” nie jest wartością %2: wpisz liczbę większą od zera w %3, np. %4.</source>
        <translation>“%1” is not a value of %2: type a number above zero in %3, e.g. %4.</translation>
    </message>
    <message>
        <source>Tej sieci nie da się policzyć: %1</source>
        <translation>This network cannot be calculated: %1</translation>
    </message>
    <message>
        <source>Tej sieci nie da się przeanalizować: %1</source>
        <translation>This network cannot be analysed: %1</translation>
    </message>
    <message>
        <source>&amp;Zakres f/4 … 5f</source>
        <translation>&amp;Range f/4 … 5f</translation>
    </message>
    <message>
        <source>Wykres i pola od f/4 do 5f, jak po otwarciu okna; kółko myszy przybliża, przeciąganie przesuwa oś częstotliwości.</source>
        <translation>The plot and the fields from f/4 to 5f, as when the window opened; the mouse wheel zooms, dragging pans the frequency axis.</translation>
    </message>
    <message>
        <source>&amp;Arkusz montażowy...</source>
        <translation>Build &amp;sheet...</translation>
    </message>
    <message>
        <source>Projekt na jednej stronie A4: schemat, części do kupienia, wykres i najważniejsze liczby; podgląd wydruku, druk albo PDF (Ctrl+P).</source>
        <translation>The design on one A4 page: the schematic, the parts to buy, the plot and the figures that decide; print preview, print or PDF (Ctrl+P).</translation>
    </message>
    <message>
        <source>Arkusz montażowy do &amp;PDF...</source>
        <translation>Build sheet to &amp;PDF...</translation>
    </message>
    <message>
        <source>Arkusz montażowy</source>
        <translation>Build sheet</translation>
    </message>
    <message>
        <source>Q z &amp;modelu cewki</source>
        <translation>Q from the coil &amp;model</translation>
    </message>
    <message>
        <source>Dobroć cewek z modelu wybranego w oknie „Cewka w pracy” (przy f sieci i napięciu cewki przy podanej mocy) zamiast z pola Q cewki.</source>
        <translation>The coils&apos; Q from the model chosen in the “Coil at work” window (at the network&apos;s f and the coil&apos;s voltage at the power entered) instead of the coil Q field.</translation>
    </message>
    <message>
        <source>Q cewek z modelu: %1.</source>
        <translation>Coil Q from the model: %1.</translation>
    </message>
    <message>
        <source>brak danych</source>
        <translation>no data</translation>
    </message>
    <message>
        <source>%1 (%2): Q %3</source>
        <translation>%1 (%2): Q %3</translation>
    </message>
    <message>
        <source>%1 V</source>
        <translation>%1 V</translation>
    </message>
    <message>
        <source>%1 → ponad %2 V</source>
        <translation>%1 → over %2 V</translation>
    </message>
    <message>
        <source>%1 → %2 V</source>
        <translation>%1 → %2 V</translation>
    </message>
    <message>
        <source>Napięcie znamionowe kondensatora: szczytowe napięcie razy %1 (zapas na nagrzewanie dielektryka i niedopasowanie), i najbliższe typowe napięcie nie mniejsze: %2 V.</source>
        <translation>Capacitor voltage rating: the peak voltage times %1 (a margin for the dielectric&apos;s heating and for mismatch), and the nearest common rating not below it: %2 V.</translation>
    </message>
    <message>
        <source>Cewka w pracy…</source>
        <translation>Coil at work…</translation>
    </message>
    <message>
        <source>Napięcie znamionowe</source>
        <translation>Voltage rating</translation>
    </message>
    <message>
        <source>Sprawność (Q cewki z modelu, kondensatorów %1)</source>
        <translation>Efficiency (coil Q from the model, capacitor Q %1)</translation>
    </message>
    <message>
        <source>Model cewki</source>
        <translation>Coil model</translation>
    </message>
    <message>
        <source>brak sieci do opisania</source>
        <translation>there is no network to describe</translation>
    </message>
    <message>
        <source>arkusza nie udało się ułożyć</source>
        <translation>the sheet could not be laid out</translation>
    </message>
    <message>
        <source>Dobroć własna cewki z modelu</source>
        <translation>Unloaded Q of the coil from the model</translation>
    </message>
    <message>
        <source>Model nie daje Q (%1): te sieci liczone z Q cewki z pola, bez sprawności.</source>
        <translation>The model gives no Q (%1): those networks are calculated with the field&apos;s coil Q, without an efficiency.</translation>
    </message>
    <message>
        <source>Cewka nie może pracować (%1): sprawności nie podano.</source>
        <translation>The coil cannot work (%1): no efficiency is given.</translation>
    </message>
    <message>
        <source>Q cewek z modelu: brak danych.</source>
        <translation>Coil Q from the model: no data.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>brak: model nie daje Q (%1)</source>
        <translation>none: the model gives no Q (%1)</translation>
    </message>
    <message>
        <source>brak: cewka nie może pracować (%1)</source>
        <translation>none: the coil cannot work (%1)</translation>
    </message>
    <message>
        <source>Q z modelu cewki okna „Cewka w pracy” (%1), przy f sieci i napięciu cewki przy podanej mocy. Tylko do odczytu: wyłącz „Q z modelu cewki”, by wpisać Q.</source>
        <translation>Q from the coil model of the “Coil at work” window (%1), at the network&apos;s f and the coil&apos;s voltage at the power entered. Read only: turn “Q from the coil model” off to enter a Q.</translation>
    </message>
    <message>
        <source>Model nie daje Q: %1. Tylko do odczytu: wyłącz „Q z modelu cewki”, by wpisać Q.</source>
        <translation>The model gives no Q: %1. Read only: turn “Q from the coil model” off to enter a Q.</translation>
    </message>
    <message>
        <source>%1 sieci PI z okna L/PI, „%2”</source>
        <translation>%1 of the PI network from the L/PI window, “%2”</translation>
    </message>
    <message>
        <source>%1 sieci L z okna L/PI, „%2”</source>
        <translation>%1 of the L network from the L/PI window, “%2”</translation>
    </message>
    <message>
        <source>%1 obwodu z okna dopasowania LC, „%2”</source>
        <translation>%1 of the tank from the LC matching window, “%2”</translation>
    </message>
    <message>
        <source>nie daje Q: %1</source>
        <translation>gives no Q: %1</translation>
    </message>
    <message>
        <source>brak: model nie daje Q</source>
        <translation>none: the model gives no Q</translation>
    </message>
    <message>
        <source>%1 nawinięta</source>
        <translation>%1 as wound</translation>
    </message>
    <message>
        <source>%1 — cewka nie może pracować: %2</source>
        <translation>%1 — the coil cannot work: %2</translation>
    </message>
    <message>
        <source>%1: wniosek</source>
        <translation>%1: conclusion</translation>
    </message>
    <message>
        <source>Inne warianty: zob. ich tabele.</source>
        <translation>Other variants: see their tables.</translation>
    </message>
    <message>
        <source>%1 przy f, jak w sieci</source>
        <translation>%1 at f, as in the network</translation>
    </message>
    <message>
        <source>%1 przy f zamiast %2 (%3 %): sieć liczona z nawiniętą</source>
        <translation>%1 at f instead of %2 (%3 %): the network calculated with the wound coil</translation>
    </message>
    <message>
        <source>Projekt: %1</source>
        <translation>Design: %1</translation>
    </message>
    <message>
        <source>„%1”: części z dobrociami z projektu, cewki nawinięte, jak w projekcie.</source>
        <translation>“%1”: parts with the design&apos;s Q, coils as wound, as designed.</translation>
    </message>
    <message>
        <source>%1 (|| %2)</source>
        <translation>%1 (|| %2)</translation>
    </message>
    <message>
        <source>%1 (+ %2)</source>
        <translation>%1 (+ %2)</translation>
    </message>
    <message>
        <source>Sprawność (Q części z projektu)</source>
        <translation>Efficiency (the design&apos;s parts&apos; Q)</translation>
    </message>
    <message>
        <source>Moc tracona w cewkach</source>
        <translation>Power lost in the coils</translation>
    </message>
    <message>
        <source>Zaprojektuj sieć spełniającą normę…</source>
        <translation>Design a network that meets the limit…</translation>
    </message>
    <message>
        <source>Projektu sieci nie da się tu otworzyć.</source>
        <translation>The network design cannot be opened here.</translation>
    </message>
    <message>
        <source>Tylko dla sieci PI i L z okna L/PI.</source>
        <translation>Only for the PI and L networks of the L/PI window.</translation>
    </message>
</context>
<context>
    <name>vortan::SaveTexts</name>
    <message>
        <source>przyczyna nieznana</source>
        <translation>reason unknown</translation>
    </message>
    <message>
        <source>Nie udało się zapisać pliku %1: %2.</source>
        <translation>Could not save the file %1: %2.</translation>
    </message>
</context>
<context>
    <name>vortan::StandardValues</name>
    <message>
        <source>%1: %2 (%3 %)</source>
        <translation>%1: %2 (%3 %)</translation>
    </message>
    <message>
        <source>%1 poniżej: %2 (%3 %)</source>
        <translation>%1 below: %2 (%3 %)</translation>
    </message>
    <message>
        <source>%1 powyżej: %2 (%3 %)</source>
        <translation>%1 above: %2 (%3 %)</translation>
    </message>
    <message>
        <source>Równolegle E12: %1 i %2 = %3 (%4 %)</source>
        <translation>E12 in parallel: %1 and %2 = %3 (%4 %)</translation>
    </message>
    <message>
        <source>Szeregowo E12: %1 i %2 = %3 (%4 %)</source>
        <translation>E12 in series: %1 and %2 = %3 (%4 %)</translation>
    </message>
    <message>
        <source>E12 z trymerem: żaden trymer nie pasuje</source>
        <translation>E12 with a trimmer: no trimmer fits</translation>
    </message>
    <message>
        <source>E12 z trymerem: %1 + trymer %2–%3 pF (ustawiony na %4 pF)</source>
        <translation>E12 with a trimmer: %1 + trimmer %2–%3 pF (set to %4 pF)</translation>
    </message>
    <message>
        <source>Wartości znormalizowane: brak wartości</source>
        <translation>Standard values: no value</translation>
    </message>
    <message>
        <source>Wartości znormalizowane</source>
        <translation>Standard values</translation>
    </message>
    <message>
        <source>Najbliższe wartości E12: %1 (%2 %) i %3 (%4 %)</source>
        <translation>Nearest E12 values: %1 (%2 %) and %3 (%4 %)</translation>
    </message>
    <message>
        <source>Najbliższa wartość E12: %1 (%2 %)</source>
        <translation>Nearest E12 value: %1 (%2 %)</translation>
    </message>
    <message>
        <source>Sam trymer %1–%2 pF wystarczy (ustawiony na %3 pF)</source>
        <translation>A %1–%2 pF trimmer alone will do (set to %3 pF)</translation>
    </message>
    <message>
        <source>Wartości znormalizowane: poza zakresem %1</source>
        <translation>Standard values: outside the range %1</translation>
    </message>
    <message>
        <source>Kopiuje do schowka liczbę %1 (%2)</source>
        <translation>Copies the number %1 (%2) to the clipboard</translation>
    </message>
    <message>
        <source>Poza zakresem wartości znormalizowanych %1</source>
        <translation>Outside the range of standard values %1</translation>
    </message>
</context>
<context>
    <name>vortan::TForm1</name>
    <message>
        <source>Vortan   v.1.04    Telmar</source>
        <translation>Vortan   v.1.04    Telmar</translation>
    </message>
    <message>
        <source>CLC</source>
        <translation>CLC</translation>
    </message>
    <message>
        <source>Obwody L, PI</source>
        <translation>L, PI networks</translation>
    </message>
    <message>
        <source>LC</source>
        <translation>LC</translation>
    </message>
    <message>
        <source>Obwód LC</source>
        <translation>LC circuit</translation>
    </message>
    <message>
        <source>Cewki</source>
        <translation>Coils</translation>
    </message>
    <message>
        <source>Dopasowanie</source>
        <translation>Matching</translation>
    </message>
    <message>
        <source>LC-D</source>
        <translation>LC-D</translation>
    </message>
</context>
<context>
    <name>vortan::TFormCLC</name>
    <message>
        <source>CLC -  dopasowanie &quot;L&quot;, &quot;PI&quot;</source>
        <translation>CLC -  &quot;L&quot;, &quot;PI&quot; matching</translation>
    </message>
    <message>
        <source>Ri[om]</source>
        <translation>Ri[om]</translation>
    </message>
    <message>
        <source>Ro[om]</source>
        <translation>Ro[om]</translation>
    </message>
    <message>
        <source>&quot;L-C&quot;</source>
        <translation>&quot;L-C&quot;</translation>
    </message>
    <message>
        <source>&quot;C-L&quot;</source>
        <translation>&quot;C-L&quot;</translation>
    </message>
    <message>
        <source>&quot;PI&quot;</source>
        <translation>&quot;PI&quot;</translation>
    </message>
    <message>
        <source>f [MHz}</source>
        <translation>f [MHz}</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Q=</source>
        <translation>Q=</translation>
    </message>
    <message>
        <source>A(2f)=</source>
        <translation>A(2f)=</translation>
    </message>
    <message>
        <source>A(3f)=</source>
        <translation>A(3f)=</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Oblicz:</source>
        <translation>Compute:</translation>
    </message>
    <message>
        <source>pF</source>
        <translation>pF</translation>
    </message>
    <message>
        <source>uH</source>
        <translation>uH</translation>
    </message>
    <message>
        <source>dB</source>
        <translation>dB</translation>
    </message>
    <message>
        <source>X1</source>
        <translation>X1</translation>
    </message>
    <message>
        <source>X2</source>
        <translation>X2</translation>
    </message>
    <message>
        <source>X3</source>
        <translation>X3</translation>
    </message>
    <message>
        <source>Zła wartość F!</source>
        <translation>Invalid value of F!</translation>
    </message>
    <message>
        <source>Zła wartość Ri!</source>
        <translation>Invalid value of Ri!</translation>
    </message>
    <message>
        <source>Zła wartość Ro!</source>
        <translation>Invalid value of Ro!</translation>
    </message>
    <message>
        <source>Za mała różnica między Ri a Ro!</source>
        <translation>Ri and Ro differ too little!</translation>
    </message>
</context>
<context>
    <name>vortan::TFormCores</name>
    <message>
        <source>ferryt %1</source>
        <translation>ferrite %1</translation>
    </message>
    <message>
        <source>proszek %1</source>
        <translation>iron powder %1</translation>
    </message>
    <message>
        <source>Źródło: %1</source>
        <translation>Source: %1</translation>
    </message>
    <message>
        <source>Rdzeń</source>
        <translation>Core</translation>
    </message>
    <message>
        <source>Materiał</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>D [mm]</source>
        <translation>D [mm]</translation>
    </message>
    <message>
        <source>d [mm]</source>
        <translation>d [mm]</translation>
    </message>
    <message>
        <source>h [mm]</source>
        <translation>h [mm]</translation>
    </message>
    <message>
        <source>µ</source>
        <translation>µ</translation>
    </message>
    <message>
        <source>Średnica zewnętrzna</source>
        <translation>Outer diameter</translation>
    </message>
    <message>
        <source>Średnica wewnętrzna</source>
        <translation>Inner diameter</translation>
    </message>
    <message>
        <source>Wysokość</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Przenikalność początkowa materiału</source>
        <translation>The material&apos;s initial permeability</translation>
    </message>
    <message>
        <source>Stała rdzenia według producenta, nH na zwój do kwadratu</source>
        <translation>The manufacturer&apos;s core factor, nH per turn squared</translation>
    </message>
    <message>
        <source>Stała rdzenia, którą wzór programu daje dla tych wymiarów i µ, nH na zwój do kwadratu</source>
        <translation>The core factor that the program&apos;s formula gives for these dimensions and µ, nH per turn squared</translation>
    </message>
    <message>
        <source>Katalog rdzeni toroidalnych</source>
        <translation>Toroid core catalogue</translation>
    </message>
    <message>
        <source>Katalog rdzeni jest uszkodzony (wiersz %1).</source>
        <translation>The core catalogue is damaged (row %1).</translation>
    </message>
    <message>
        <source>&amp;Szukaj rdzenia:</source>
        <translation>&amp;Find a core:</translation>
    </message>
    <message>
        <source>np. T-50-2, FT-37-43, 43</source>
        <translation>e.g. T-50-2, FT-37-43, 43</translation>
    </message>
    <message>
        <source>Nazwa rdzenia, jej początek, rozmiar lub materiał; Enter wybiera jedyny pasujący rdzeń</source>
        <translation>A core&apos;s name or its beginning, its size or material; Enter chooses the only matching core</translation>
    </message>
    <message>
        <source>Szukaj rdzenia</source>
        <translation>Find a core</translation>
    </message>
    <message>
        <source>Katalog rdzeni</source>
        <translation>Core catalogue</translation>
    </message>
    <message>
        <source>Enter lub dwuklik wpisuje µ i wymiary rdzenia do pól toroidu</source>
        <translation>Enter or a double-click writes the core&apos;s µ and dimensions into the toroid fields</translation>
    </message>
    <message>
        <source>Rdzeń z pomiaru nawiniętej cewki</source>
        <translation>The core from a measured coil</translation>
    </message>
    <message>
        <source>&amp;L [uH]</source>
        <translation>&amp;L [uH]</translation>
    </message>
    <message>
        <source>L [uH]</source>
        <translation>L [uH]</translation>
    </message>
    <message>
        <source>Zmierzona indukcyjność cewki</source>
        <translation>The coil&apos;s measured inductance</translation>
    </message>
    <message>
        <source>&amp;N</source>
        <translation>&amp;N</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Liczba nawiniętych zwojów</source>
        <translation>The number of turns wound</translation>
    </message>
    <message>
        <source>&amp;Wybierz rdzeń</source>
        <translation>&amp;Choose the core</translation>
    </message>
    <message>
        <source>Wpisz µ i wymiary zaznaczonego rdzenia do pól toroidu</source>
        <translation>Write the selected core&apos;s µ and dimensions into the toroid fields</translation>
    </message>
    <message>
        <source>Wpisz µ z &amp;pomiaru</source>
        <translation>Use the &amp;measured µ</translation>
    </message>
    <message>
        <source>Wpisz zmierzoną przenikalność do pola u</source>
        <translation>Write the measured permeability into the u field</translation>
    </message>
    <message>
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Zaznacz rdzeń w tabeli.</source>
        <translation>Select a core in the table.</translation>
    </message>
    <message>
        <source>Rdzeni w tabeli: %1 z %2.</source>
        <translation>Cores in the table: %1 of %2.</translation>
    </message>
    <message>
        <source>Wybrano %1: u %2, D %3, d %4, h %5 mm.</source>
        <translation>Chose %1: u %2, D %3, d %4, h %5 mm.</translation>
    </message>
    <message>
        <source>µ efektywne: —</source>
        <translation>Effective µ: —</translation>
    </message>
    <message>
        <source>AL: — nH/zw²</source>
        <translation>AL: — nH/N²</translation>
    </message>
    <message>
        <source>Wymiary z pól toroidu: D %1, d %2, h %3 mm</source>
        <translation>Dimensions from the toroid fields: D %1, d %2, h %3 mm</translation>
    </message>
    <message>
        <source>Podaj zmierzoną indukcyjność L i liczbę zwojów N.</source>
        <translation>Enter the measured inductance L and the number of turns N.</translation>
    </message>
    <message>
        <source>µ efektywne: %1</source>
        <translation>Effective µ: %1</translation>
    </message>
    <message>
        <source>AL: %1 nH/zw²</source>
        <translation>AL: %1 nH/N²</translation>
    </message>
    <message>
        <source>Zła wartość L!</source>
        <translation>Invalid value of L!</translation>
    </message>
    <message>
        <source>Zła wartość N!</source>
        <translation>Invalid value of N!</translation>
    </message>
    <message>
        <source>Wymiary rdzenia w polach toroidu są nieprawidłowe.</source>
        <translation>The core dimensions in the toroid fields are invalid.</translation>
    </message>
    <message>
        <source>Wynik poza zakresem.</source>
        <translation>The result is out of range.</translation>
    </message>
    <message>
        <source>Wpisano µ %1 z pomiaru.</source>
        <translation>Wrote the measured µ %1.</translation>
    </message>
    <message>
        <source>AL katalog [nH/zw²]</source>
        <translation>AL catalogue [nH/turn²]</translation>
    </message>
    <message>
        <source>AL wzór [nH/zw²]</source>
        <translation>AL formula [nH/turn²]</translation>
    </message>
</context>
<context>
    <name>vortan::TFormInfo</name>
    <message>
        <source>CLC v.1.0                       Obliczanie obwodów   &quot;L&quot;, &quot;PI&quot;</source>
        <translation>CLC v.1.0                       Computing   &quot;L&quot;, &quot;PI&quot; networks</translation>
    </message>
    <message>
        <source>1. Wprowadź wartości:</source>
        <translation>1. Enter the values of:</translation>
    </message>
    <message>
        <source>    częstotliwości,  rezystancji wejściowej i wyjściowej.</source>
        <translation>    frequency,  input and output resistance.</translation>
    </message>
    <message>
        <source>2. Naciśnij przycisk odpowiadający typowi potrzebnego obwodu</source>
        <translation>2. Press the button of the network type you need</translation>
    </message>
    <message>
        <source>Aby ponowić obliczenie lub dokonać obliczenia obwodu innego</source>
        <translation>To compute again, or to compute a network of another</translation>
    </message>
    <message>
        <source>typu należy powtórzyć 1,2.</source>
        <translation>type, repeat 1 and 2.</translation>
    </message>
    <message>
        <source>-----Przycisk &quot;L-C&quot;.-----</source>
        <translation>-----Button &quot;L-C&quot;.-----</translation>
    </message>
    <message>
        <source>Obliczenie wartości elementów obwodu typu &quot;L&quot; - dolnoprzepustowego.</source>
        <translation>Computes the parts of a low-pass &quot;L&quot; network.</translation>
    </message>
    <message>
        <source>-----Przycisk &quot;C-L&quot;.-----</source>
        <translation>-----Button &quot;C-L&quot;.-----</translation>
    </message>
    <message>
        <source>Obliczenie wartości elementów obwodu typu &quot;L&quot; - górnoprzepustowego.</source>
        <translation>Computes the parts of a high-pass &quot;L&quot; network.</translation>
    </message>
    <message>
        <source>Dla obwodów &quot;L&quot; użyto wzorów dokładnych.</source>
        <translation>&quot;L&quot; networks are computed with exact formulas.</translation>
    </message>
    <message>
        <source>-----Przycisk &quot;PI&quot;.-----</source>
        <translation>-----Button &quot;PI&quot;.-----</translation>
    </message>
    <message>
        <source>Obliczenie wartości elementów dla obwodu &quot;PI&apos; - dolnoprzepustowego.</source>
        <translation>Computes the parts of a low-pass &quot;PI&apos; network.</translation>
    </message>
    <message>
        <source>Dla obwodu &quot;PI&quot; użyto wzorów przybliżonych.</source>
        <translation>The &quot;PI&quot; network is computed with approximate formulas.</translation>
    </message>
    <message>
        <source>Wartości elementów obliczone są pod kątem dopasowania,</source>
        <translation>The parts are computed for matching,</translation>
    </message>
    <message>
        <source> a nie maksymalnego tłumienia harmonicznych.</source>
        <translation> not for the greatest attenuation of harmonics.</translation>
    </message>
    <message>
        <source>Dobroć obwodu obciążonego jest przyjmowana jako Q=3*Qmin</source>
        <translation>The loaded Q is taken as Q=3*Qmin</translation>
    </message>
    <message>
        <source>ale nie więcej niż 10.</source>
        <translation>but not more than 10.</translation>
    </message>
    <message>
        <source>Program można bezpłatnie używać i przekazywać innym.</source>
        <translation>The program is free to use and to pass on to others.</translation>
    </message>
    <message>
        <source>Autor nie udziela żadnej gwarancji i nie odpowiada za skutki jego użycia.</source>
        <translation>The author gives no warranty and is not liable for the effects of its use.</translation>
    </message>
    <message>
        <source>Kontakt z autorem: za pośrednictwem firmy &quot;Telmar&quot;.</source>
        <translation>Contact the author through the company &quot;Telmar&quot;.</translation>
    </message>
    <message>
        <source>CLC Info</source>
        <translation>CLC Info</translation>
    </message>
</context>
<context>
    <name>vortan::TFormLC</name>
    <message>
        <source>LC - Obwód rezonansowy i cewki</source>
        <translation>LC - Resonant circuit and coils</translation>
    </message>
    <message>
        <source>Schemat: obwód LC równoległy</source>
        <translation>Schematic: parallel LC circuit</translation>
    </message>
    <message>
        <source>F[MHz]</source>
        <translation>F[MHz]</translation>
    </message>
    <message>
        <source>Oblicz F</source>
        <translation>Compute F</translation>
    </message>
    <message>
        <source>Oblicz F (L,C)</source>
        <translation>Compute F (L,C)</translation>
    </message>
    <message>
        <source>C[pF]</source>
        <translation>C[pF]</translation>
    </message>
    <message>
        <source>Oblicz C</source>
        <translation>Compute C</translation>
    </message>
    <message>
        <source>Oblicz C (F,L)</source>
        <translation>Compute C (F,L)</translation>
    </message>
    <message>
        <source>L[uH]</source>
        <translation>L[uH]</translation>
    </message>
    <message>
        <source>Oblicz L</source>
        <translation>Compute L</translation>
    </message>
    <message>
        <source>Oblicz L (F,C)</source>
        <translation>Compute L (F,C)</translation>
    </message>
    <message>
        <source>Qo</source>
        <translation>Qo</translation>
    </message>
    <message>
        <source>Dobroć własna</source>
        <translation>Unloaded Q</translation>
    </message>
    <message>
        <source>Ro[om]</source>
        <translation>Ro[om]</translation>
    </message>
    <message>
        <source>Impedancja obwodu</source>
        <translation>Tank impedance</translation>
    </message>
    <message>
        <source>Cewka jednowarstwowa</source>
        <translation>Single-layer coil</translation>
    </message>
    <message>
        <source>D[mm]</source>
        <translation>D[mm]</translation>
    </message>
    <message>
        <source>Średnica karkasu</source>
        <translation>Former diameter</translation>
    </message>
    <message>
        <source>d[mm]</source>
        <translation>d[mm]</translation>
    </message>
    <message>
        <source>Średnica przewodu</source>
        <translation>Wire diameter</translation>
    </message>
    <message>
        <source>s[mm]</source>
        <translation>s[mm]</translation>
    </message>
    <message>
        <source>Odstęp między przewodami</source>
        <translation>Gap between the wires</translation>
    </message>
    <message>
        <source>Odstęp zwojów</source>
        <translation>Turn spacing</translation>
    </message>
    <message>
        <source>l [mm]</source>
        <translation>l [mm]</translation>
    </message>
    <message>
        <source>Długość uzwojenia</source>
        <translation>Winding length</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Ilość zwojów</source>
        <translation>Turns</translation>
    </message>
    <message>
        <source>Oblicz</source>
        <translation>Compute</translation>
    </message>
    <message>
        <source>Oblicz liczbę zwojów</source>
        <translation>Compute the number of turns</translation>
    </message>
    <message>
        <source>Cewka na toroidzie</source>
        <translation>Toroid coil</translation>
    </message>
    <message>
        <source>u</source>
        <translation>u</translation>
    </message>
    <message>
        <source>Przenikalność</source>
        <translation>Permeability</translation>
    </message>
    <message>
        <source>Średnica zewn.</source>
        <translation>Outer diameter</translation>
    </message>
    <message>
        <source>Średnica wewn.</source>
        <translation>Inner diameter</translation>
    </message>
    <message>
        <source>h[mm]</source>
        <translation>h[mm]</translation>
    </message>
    <message>
        <source>Wysokość</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Al[nH]</source>
        <translation>Al[nH]</translation>
    </message>
    <message>
        <source>Stała rdzenia</source>
        <translation>Core factor</translation>
    </message>
    <message>
        <source>Oblicz liczbę zwojów na toroidzie</source>
        <translation>Compute the number of turns on the toroid</translation>
    </message>
    <message>
        <source>Zła wartość L!</source>
        <translation>Invalid value of L!</translation>
    </message>
    <message>
        <source>Zła wartość C!</source>
        <translation>Invalid value of C!</translation>
    </message>
    <message>
        <source>Zła wartość Qo!</source>
        <translation>Invalid value of Qo!</translation>
    </message>
    <message>
        <source>Dane nieprawidłowe!</source>
        <translation>Invalid data!</translation>
    </message>
    <message>
        <source>Zła wartość F!</source>
        <translation>Invalid value of F!</translation>
    </message>
    <message>
        <source>Zła wartość D!</source>
        <translation>Invalid value of D!</translation>
    </message>
    <message>
        <source>Zła wartość d!</source>
        <translation>Invalid value of d!</translation>
    </message>
    <message>
        <source>Zła wartość s!</source>
        <translation>Invalid value of s!</translation>
    </message>
    <message>
        <source>Zmniejsz D!</source>
        <translation>Decrease D!</translation>
    </message>
    <message>
        <source>Zwiększ D!</source>
        <translation>Increase D!</translation>
    </message>
    <message>
        <source>Zmień dane</source>
        <translation>Change the data</translation>
    </message>
    <message>
        <source>Zła wartość Dz!</source>
        <translation>Invalid value of Dz!</translation>
    </message>
    <message>
        <source>Zła wartość Dw!</source>
        <translation>Invalid value of Dw!</translation>
    </message>
    <message>
        <source>Zła wartość h!</source>
        <translation>Invalid value of h!</translation>
    </message>
    <message>
        <source>Zła wartość u!</source>
        <translation>Invalid value of u!</translation>
    </message>
    <message>
        <source>Nieprawidłowe dane!</source>
        <translation>Invalid data!</translation>
    </message>
    <message>
        <source>Rdzeń z katalogu…</source>
        <translation>Core from the catalogue…</translation>
    </message>
    <message>
        <source>Drut: około %1 mm (uzwojenie %2 mm i %3 mm na wyprowadzenia)</source>
        <translation>Wire: about %1 mm (winding %2 mm and %3 mm for the leads)</translation>
    </message>
    <message>
        <source>Jedna warstwa na średnicy wewnętrznej: drut do %1 mm</source>
        <translation>One layer on the inner diameter: wire up to %1 mm</translation>
    </message>
    <message>
        <source>Drut: około %1 mm (uzwojenie %2 mm bez grubości drutu i %3 mm na wyprowadzenia)</source>
        <translation>Wire: about %1 mm (winding %2 mm without the wire&apos;s thickness and %3 mm for the leads)</translation>
    </message>
    <message>
        <source>Drut: najwyżej około %1 mm (uzwojenie %2 mm drutem %3 mm i %4 mm na wyprowadzenia)</source>
        <translation>Wire: at most about %1 mm (winding %2 mm in %3 mm wire and %4 mm for the leads)</translation>
    </message>
    <message>
        <source>Cewka w pracy…</source>
        <translation>Coil at work…</translation>
    </message>
</context>
<context>
    <name>vortan::TFormLCd</name>
    <message>
        <source>Obwód LC - dopasowanie</source>
        <translation>LC circuit - matching</translation>
    </message>
    <message>
        <source>Dopasowanie obwodu LC.</source>
        <translation>LC tank matching.</translation>
    </message>
    <message>
        <source>F[MHz]</source>
        <translation>F[MHz]</translation>
    </message>
    <message>
        <source>Częstotliwość</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>Qo</source>
        <translation>Qo</translation>
    </message>
    <message>
        <source>Dobroć własna</source>
        <translation>Unloaded Q</translation>
    </message>
    <message>
        <source>B[MHz]</source>
        <translation>B[MHz]</translation>
    </message>
    <message>
        <source>Pasmo -3dB</source>
        <translation>-3dB bandwidth</translation>
    </message>
    <message>
        <source>Rg[om]</source>
        <translation>Rg[om]</translation>
    </message>
    <message>
        <source>R generatora</source>
        <translation>Generator R</translation>
    </message>
    <message>
        <source>Cg[pF]</source>
        <translation>Cg[pF]</translation>
    </message>
    <message>
        <source>C generatora</source>
        <translation>Generator C</translation>
    </message>
    <message>
        <source>Rl[om]</source>
        <translation>Rl[om]</translation>
    </message>
    <message>
        <source>R obciążenia</source>
        <translation>Load R</translation>
    </message>
    <message>
        <source>Schemat 1: Cg, Rg, C1, L1 równolegle, C2 szeregowo do Rl</source>
        <translation>Scheme 1: Cg, Rg, C1, L1 in parallel, C2 in series to Rl</translation>
    </message>
    <message>
        <source>L1[uH]</source>
        <translation>L1[uH]</translation>
    </message>
    <message>
        <source>C1[pF]</source>
        <translation>C1[pF]</translation>
    </message>
    <message>
        <source>C2[pF]</source>
        <translation>C2[pF]</translation>
    </message>
    <message>
        <source>Schemat 2: Cg, Rg, L1 równolegle, C3 szeregowo, C4 równolegle do Rl</source>
        <translation>Scheme 2: Cg, Rg, L1 in parallel, C3 in series, C4 in parallel to Rl</translation>
    </message>
    <message>
        <source>C3[pF]</source>
        <translation>C3[pF]</translation>
    </message>
    <message>
        <source>C4[pF]</source>
        <translation>C4[pF]</translation>
    </message>
    <message>
        <source>Oblicz</source>
        <translation>Compute</translation>
    </message>
    <message>
        <source>Oblicz liczbę zwojów</source>
        <translation>Compute the number of turns</translation>
    </message>
    <message>
        <source>Zła wartość F!</source>
        <translation>Invalid value of F!</translation>
    </message>
    <message>
        <source>Zła wartość Qo!</source>
        <translation>Invalid value of Qo!</translation>
    </message>
    <message>
        <source>Zła wartość B!</source>
        <translation>Invalid value of B!</translation>
    </message>
    <message>
        <source>Zła wartość Rg!</source>
        <translation>Invalid value of Rg!</translation>
    </message>
    <message>
        <source>Zła wartość Cg!</source>
        <translation>Invalid value of Cg!</translation>
    </message>
    <message>
        <source>Zła wartość Rl!</source>
        <translation>Invalid value of Rl!</translation>
    </message>
</context>
</TS>
