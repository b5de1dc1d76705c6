/*
 * Reads a scale load back into items, either from a folder or from bytes already in memory.
 * LerCarga finds the model's files by name in any letter case, and DividirLinhas splits each file
 * into records. The model's reader (Ler) then consumes each record field by field through Campos,
 * which throws ECargaDanificada naming the file, line and column of the first byte that does not
 * fit. Vincular pairs the side records with items by code and turns leftover lines into warnings.
 * The file also builds the property sets of each layout and rebuilds file bytes from tracked
 * records.
 */
#include "cargabal/leitura/Leitura.h"

#include <QDir>
#include <QFileInfo>
#include <cstring>
#include <unordered_map>

#include "cargabal/gravacao/ArquivoDaPasta.h"
#include "cargabal/leitura/Leitores.h"
#include "cargabal/registro/Windows1252.h"

namespace cargabal::leitura {

// A line of 0 or less marks a warning about the whole file, so only the file name and the reason
// are printed.
QString DescreverAviso(const AvisoLeitura& aviso) {
  if (aviso.linha <= 0) return QStringLiteral("%1: %2").arg(aviso.arquivo, aviso.motivo);
  return QStringLiteral("%1, linha %2: %3").arg(aviso.arquivo).arg(aviso.linha).arg(aviso.motivo);
}

// ---- lines ----

namespace {

bool byteRecusado(unsigned char b) {
  // NUL, and the five bytes Windows-1252 leaves undefined.
  return b == 0 || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
}

}  // namespace

// Records end at LF, and a CR just before the LF is dropped from the record. For example,
// "AB\r\nCD" gives two records of two bytes each, at offsets 0 and 4. Any byte-order mark is
// refused before anything is split.
ArquivoLido DividirLinhas(const QString& nome, const QByteArray& bytes, char16_t fimDeRegistro) {
  if (bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
    throw ECargaDanificada(nome, 1, 1,
                           QStringLiteral("o arquivo começa com uma marca de ordem de bytes (BOM); uma carga "
                                          "é texto Windows-1252 sem essa marca"));
  ArquivoLido arquivo;
  arquivo.nome = nome;
  // The bytes are kept with the file because each record is stored only as its start and length
  // within them.
  arquivo.bytes = bytes;
  const char* dados = bytes.constData();
  const qsizetype tamanho = bytes.size();
  qsizetype inicio = 0;
  qsizetype busca = 0;
  while (busca < tamanho) {
    const auto* lf =
        static_cast<const char*>(std::memchr(dados + busca, '\n', static_cast<size_t>(tamanho - busca)));
    // Without a further LF, whatever follows the last record end is handled after the loop.
    if (!lf) break;
    const qsizetype i = lf - dados;
    busca = i + 1;
    // The i > inicio test keeps an empty record from looking at the previous record's LF.
    const bool crAntes = i > inicio && dados[i - 1] == '\r';
    // In the Urano records an LF starts a record; it ends one only after CR or the end character.
    if (fimDeRegistro != 0 && !crAntes && !(i > inicio && dados[i - 1] == static_cast<char>(fimDeRegistro)))
      continue;
    // Only the CR is cut: an end character stays in the record, so "X\x03\r\n" gives the two-byte
    // record "X\x03". A skipped LF leaves inicio unchanged, so it stays inside the record being
    // built.
    arquivo.linhas.emplace_back(inicio, i - inicio - (crAntes ? 1 : 0));
    inicio = i + 1;
  }
  // A last record with no line end is still taken, while a file ending in LF adds no empty record.
  // Ctrl-Z is refused only when it is the single byte left over.
  if (inicio < tamanho) {
    // A file edited under DOS may end in Ctrl-Z, its end-of-file mark: named, not taken for a record.
    if (tamanho - inicio == 1 && dados[inicio] == '\x1A')
      throw ECargaDanificada(nome, static_cast<int>(arquivo.linhas.size()) + 1, 1,
                             QStringLiteral("o arquivo termina com o byte 0x1A (Ctrl-Z, a marca de fim de "
                                            "arquivo do DOS), que uma carga não tem; remova esse byte"));
    arquivo.linhas.emplace_back(inicio, tamanho - inicio);
  }
  return arquivo;
}

// ---- fields ----

Campos::Campos(const ArquivoLido& arquivo, int indice, int comprimento)
    : m_arquivo(arquivo), m_linha(arquivo.linha(indice)), m_indice(indice) {
  // A length of 0 or less skips this check. Otherwise the column reported is one past the shorter
  // of the two lengths: a 160-byte line read as a 169-byte layout fails at column 161.
  if (comprimento > 0 && m_linha.size() != comprimento)
    falhar(
        static_cast<int>(std::min<qsizetype>(m_linha.size(), comprimento)) + 1,
        QStringLiteral("registro de %1 caracteres; o leiaute tem %2").arg(m_linha.size()).arg(comprimento));
}

void Campos::falhar(int coluna, const QString& motivo) const {
  // Lines are numbered from 1 in every error, while m_indice counts from 0.
  throw ECargaDanificada(m_arquivo.nome, m_indice + 1, coluna, motivo);
}

void Campos::falharCampo(const char* campo, int coluna, const QString& motivo) const {
  falhar(coluna, QStringLiteral("campo %1: %2").arg(QString::fromLatin1(campo), motivo));
}

void Campos::fim() const {
  // Called after the last field of a reader, so that any byte no field consumed becomes an error
  // at the first such column.
  if (m_posicao != m_linha.size())
    falhar(m_posicao + 1,
           QStringLiteral("sobram %1 caracteres no fim do registro").arg(m_linha.size() - m_posicao));
}

QString Campos::decodificar(QByteArrayView bytes) {
  return DecodificarWindows1252(bytes);
}

// Every byte of a record is read by some field: numbers and constants are checked by their reading, the
// bytes of a text here. NUL and the bytes Windows-1252 leaves undefined are not text; nor are the control
// characters (TAB, CR, Ctrl-Z, ESC, DEL ...), which no writer puts into a text field (the Urano record
// marks are constants of the record, not text).
void Campos::verificarTexto(QByteArrayView valor, int coluna) const {
  for (qsizetype i = 0; i < valor.size(); ++i) {
    const auto b = static_cast<unsigned char>(valor[i]);
    // NUL is left out here so that byteRecusado reports it as a byte that is not Windows-1252
    // text, rather than as a control character.
    if (b != 0 && (b < 0x20 || b == 0x7F))
      falhar(coluna + static_cast<int>(i),
             QStringLiteral("o byte %1 é um caractere de controle, que não é texto de uma carga")
                 .arg(QStringLiteral("0x%1").arg(b, 2, 16, QLatin1Char('0')).toUpper()));
    if (byteRecusado(b))
      falhar(coluna + static_cast<int>(i),
             QStringLiteral("o byte %1 não é texto Windows-1252")
                 .arg(QStringLiteral("0x%1").arg(b, 2, 16, QLatin1Char('0')).toUpper()));
  }
}

// Consumes a text field and checks its bytes without decoding them.
void Campos::ignorarTexto(const char* campo, int largura) {
  const int coluna = m_posicao + 1;
  verificarTexto(tomar(campo, largura), coluna);
}

// A field running past the record reports the column one past the record's end. Otherwise the view
// points into the record and the position moves on by the width.
QByteArrayView Campos::tomar(const char* campo, int largura) {
  if (m_linha.size() - m_posicao < largura)
    falharCampo(campo, static_cast<int>(m_linha.size()) + 1,
                QStringLiteral("o registro acaba antes do campo"));
  const QByteArrayView valor = m_linha.sliced(m_posicao, largura);
  m_posicao += largura;
  return valor;
}

// Fill characters are skipped first, then an optional '-', then digits must run to the field's
// end. With fill '0', "000-12" gives -12, and with fill ' ', "  7" gives 7.
int64_t Campos::inteiro(const char* campo, int largura, QChar preenchimento) {
  const int coluna = m_posicao + 1;
  const QByteArrayView valor = tomar(campo, largura);
  const char fill = static_cast<char>(preenchimento.unicode());
  qsizetype i = 0;
  while (i < valor.size() && valor[i] == fill) ++i;
  // A field made only of '0' fill is zero. A field made only of blank fill reaches the check below
  // and is refused as not a number.
  if (i == valor.size() && fill == '0' && largura > 0) return 0;
  const bool negativo = i < valor.size() && valor[i] == '-';
  if (negativo) ++i;
  // A negative number in a field of one character keeps only its sign: -1 writes that again.
  if (negativo && i == valor.size() && largura == 1) return -1;
  int64_t numero = 0;
  const qsizetype primeiroDigito = i;
  for (; i < valor.size(); ++i) {
    const char c = valor[i];
    if (c < '0' || c > '9') break;
    numero = numero * 10 + (c - '0');
  }
  // Also refuses a field holding only a sign, or no digits at all, when it is wider than one. The
  // column reported is the field's first column.
  if (i != valor.size() || i == primeiroDigito)
    falharCampo(campo, coluna, QStringLiteral("\"%1\" não é um número").arg(decodificar(valor)));
  return negativo ? -numero : numero;
}

Dinheiro Campos::decimal(const char* campo, int largura, int decimais, QChar preenchimento) {
  // decimais indexes these five factors, so it must be 0 to 4. The integer is scaled to
  // ten-thousandths: "01250" with two decimals gives 1250 × 100 = 125000, that is 12.50.
  static constexpr int64_t kFator[] = {10000, 1000, 100, 10, 1};
  return Dinheiro::deDezMilesimos(inteiro(campo, largura, preenchimento) * kFator[decimais]);
}

// Only trailing blanks are cut, and leading blanks stay. Errors still count columns from the
// field's start.
QString Campos::texto(const char* campo, int largura) {
  const int coluna = m_posicao + 1;
  QByteArrayView valor = tomar(campo, largura);
  // Long text fields are mostly fill: eight blanks at a time.
  while (valor.size() >= 8) {
    uint64_t oito;
    std::memcpy(&oito, valor.data() + valor.size() - 8, 8);
    // All eight bytes are the same, so this comparison does not depend on byte order.
    if (oito != 0x2020202020202020ULL) break;
    valor.chop(8);
  }
  while (!valor.isEmpty() && valor.back() == ' ') valor.chop(1);
  verificarTexto(valor, coluna);
  return decodificar(valor);
}

// Cuts leading fill instead of trailing blanks, and moves the column along with it. With fill '0',
// "00ABC" gives "ABC", and a bad byte in it is reported at its own column.
QString Campos::textoEsquerda(const char* campo, int largura, QChar preenchimento) {
  QByteArrayView valor = tomar(campo, largura);
  const char fill = static_cast<char>(preenchimento.unicode());
  int coluna = m_posicao - largura + 1;
  while (!valor.isEmpty() && valor.front() == fill) {
    valor = valor.sliced(1);
    ++coluna;
  }
  verificarTexto(valor, coluna);
  return decodificar(valor);
}

// Returns the raw bytes with no check.
QByteArrayView Campos::codigo(const char* campo, int largura) {
  return tomar(campo, largura);
}

// Each byte is compared with a UTF-16 code unit of the constant. A mismatch reports the constant's
// first column. Returning *this lets constants be chained.
Campos& Campos::constante(QStringView valor) {
  const int coluna = m_posicao + 1;
  const QByteArrayView lido = tomar("constante", static_cast<int>(valor.size()));
  for (qsizetype i = 0; i < valor.size(); ++i)
    if (static_cast<unsigned char>(lido[i]) != valor[i].unicode())
      falhar(coluna,
             QStringLiteral("esperado \"%1\", encontrado \"%2\"").arg(valor.toString(), decodificar(lido)));
  return *this;
}

// A mismatch reports the column of the first wrong byte, and the field is named "brancos" or
// "zeros" from the character.
Campos& Campos::repetido(char16_t caractere, int quantos) {
  const int coluna = m_posicao + 1;
  const QByteArrayView lido = tomar(caractere == u' ' ? "brancos" : "zeros", quantos);
  for (qsizetype i = 0; i < lido.size(); ++i)
    if (lido[i] != static_cast<char>(caractere))
      falhar(coluna + static_cast<int>(i), caractere == u' '
                                               ? QStringLiteral("esperados %1 brancos").arg(quantos)
                                               : QStringLiteral("esperados %1 zeros").arg(quantos));
  return *this;
}

// ---- joining side records ----

std::vector<int> Vincular(const std::vector<int64_t>& codigoDoItem, const std::vector<int64_t>& codigoDaLinha,
                          const ArquivoLido& arquivo, std::vector<AvisoLeitura>& avisos, bool reutilizar) {
  const int nItens = static_cast<int>(codigoDoItem.size());
  // The result holds, for each item, the index of its line, or -1 when it has none. Items with a
  // code of 0 or less are never queued, so they never get a line.
  std::vector<int> linhaDoItem(nItens, -1);
  // The items of each code, in order, and how many of them have been passed.
  struct Fila {
    std::vector<int> itens;
    size_t cursor = 0;
  };
  std::unordered_map<int64_t, Fila> porCodigo;
  for (int i = 0; i < nItens; ++i)
    if (codigoDoItem[i] > 0) porCodigo[codigoDoItem[i]].itens.push_back(i);

  int depoisDe = 0;  // the next line goes to an item at or after this one
  for (int p = 0; p < static_cast<int>(codigoDaLinha.size()); ++p) {
    auto fila = porCodigo.find(codigoDaLinha[p]);
    int dono = -1;
    if (fila != porCodigo.end()) {
      Fila& f = fila->second;
      // The cursor only moves forward, so items it passes are reached again only through the
      // fallback below.
      while (f.cursor < f.itens.size() &&
             (f.itens[f.cursor] < depoisDe || linhaDoItem[f.itens[f.cursor]] >= 0))
        ++f.cursor;
      if (f.cursor < f.itens.size()) {
        dono = f.itens[f.cursor++];
        depoisDe = dono + 1;
      } else {
        // Out of order (a file edited by hand): the first item of that code still without a line.
        for (int i : f.itens)
          if (linhaDoItem[i] < 0) {
            dono = i;
            break;
          }
      }
    }
    if (dono < 0) {
      avisos.push_back({arquivo.nome, p + 1,
                        QStringLiteral("registro de código %1 a que nenhum item se liga; deixado de fora")
                            .arg(codigoDaLinha[p])});
      continue;
    }
    linhaDoItem[dono] = p;
  }
  // When reuse is on, items still without a line share one: first the line of the nearest earlier
  // item with the same code, otherwise the first line of that code in the file.
  if (!reutilizar) return linhaDoItem;

  std::unordered_map<int64_t, int> ultima;    // the latest line of each code, in item order
  std::unordered_map<int64_t, int> primeira;  // the first line of each code in the file
  // The loop runs backwards so that the lowest line index of each code is the one kept.
  for (int p = static_cast<int>(codigoDaLinha.size()) - 1; p >= 0; --p) primeira[codigoDaLinha[p]] = p;
  for (int i = 0; i < nItens; ++i) {
    const int64_t codigo = codigoDoItem[i];
    if (codigo <= 0) continue;
    if (linhaDoItem[i] >= 0) {
      ultima[codigo] = linhaDoItem[i];
    } else if (auto u = ultima.find(codigo); u != ultima.end()) {
      linhaDoItem[i] = u->second;
    } else if (auto f = primeira.find(codigo); f != primeira.end()) {
      linhaDoItem[i] = f->second;
    }
  }
  return linhaDoItem;
}

// ---- the load ----

namespace {

// The file of that name in the folder, whatever the letter case of its name there.
QString acharArquivo(const QDir& pasta, const QStringList& presentes, const QString& nome) {
  // When two entries differ only in letter case, the first one listed wins. An empty result means
  // the file is absent.
  for (const QString& presente : presentes)
    if (presente.compare(nome, Qt::CaseInsensitive) == 0) return pasta.filePath(presente);
  return QString();
}

}  // namespace

char16_t FimDeRegistro(TVektoCargaBalModelo modelo) {
  // A zero end character turns off the end-of-record test in DividirLinhas.
  return Descritor(modelo).registros == FimDeRegistros::ETXAntesDeCRLF ? char16_t(0x03) : char16_t(0);
}

CargaLida LerCarga(TVektoCargaBalModelo modelo, const QString& caminhoPasta) {
  const QDir pasta(caminhoPasta);
  if (!QFileInfo(caminhoPasta).isDir())
    throw ECargaDanificada(
        QStringLiteral("%1: a pasta não existe").arg(QDir::toNativeSeparators(caminhoPasta)));
  // Every kind of entry: one named like a load file that is not a regular file is refused, never skipped.
  const QStringList presentes =
      pasta.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  BytesCarga bytes;
  std::set<QString> nomesDoModelo;
  for (int t = 0; t < kQuantidadeTiposArquivo; ++t) {
    const QString nome = NomeArquivo(modelo, static_cast<TipoArquivo>(t));
    if (nome.isEmpty()) continue;
    nomesDoModelo.insert(nome.toUpper());
    const QString caminho = acharArquivo(pasta, presentes, nome);
    // Only the products file must exist, and missing side files are skipped.
    if (caminho.isEmpty()) {
      if (t == static_cast<int>(TipoArquivo::Produtos))
        throw ECargaDanificada(QStringLiteral("%1: arquivo não encontrado; a carga %2 começa por ele")
                                   .arg(QDir::toNativeSeparators(pasta.filePath(nome)), TextoModelo(modelo)));
      continue;
    }
    bytes[t] = LerArquivoDaPasta(caminho);
  }
  CargaLida carga = LerCarga(modelo, bytes);
  // Files that belong to other models are told, never read.
  std::set<QString> outros;
  for (const DescritorModelo& d : Descritores())
    for (int t = 0; t < kQuantidadeTiposArquivo; ++t) {
      const QString nome = NomeArquivo(d.modelo, static_cast<TipoArquivo>(t)).toUpper();
      if (!nome.isEmpty() && !nomesDoModelo.count(nome)) outros.insert(nome);
    }
  for (const QString& presente : presentes)
    if (outros.count(presente.toUpper()))
      carga.avisos.push_back(
          {presente, 0,
           QStringLiteral("arquivo de outro modelo de balança; deixado de fora da carga %1")
               .arg(TextoModelo(modelo))});
  return carga;
}

CargaLida LerCarga(TVektoCargaBalModelo modelo, const BytesCarga& bytes) {
  CargaLida carga;
  // The items live behind a pointer, and the reader reaches them and the warnings through c,
  // writing straight into carga.
  carga.itens = std::make_unique<TVektoCargaBalItens>();
  carga.propriedades = &PropriedadesDoModelo(modelo);
  Contexto c{modelo, {}, *carga.itens, carga.avisos};
  for (int t = 0; t < kQuantidadeTiposArquivo; ++t) {
    if (!bytes[t]) continue;
    // Bytes given for a file type that this model does not name are ignored.
    QString nome = NomeArquivo(modelo, static_cast<TipoArquivo>(t));
    if (nome.isEmpty()) continue;
    c.arquivos[t] = DividirLinhas(nome, *bytes[t], FimDeRegistro(modelo));
  }
  if (!c.arquivo(TipoArquivo::Produtos))
    throw ECargaDanificada(QStringLiteral("%1: arquivo não encontrado; a carga %2 começa por ele")
                               .arg(NomeArquivo(modelo, TipoArquivo::Produtos), TextoModelo(modelo)));
  Ler(Descritor(modelo).leitor, c);
  return carga;
}

// Every reader and property set name has its case: a name added without its reader or its set is an
// error (-Werror=switch).
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wswitch"
#endif
void Ler(Leitor leitor, Contexto& c) {
  switch (leitor) {
    case Leitor::Nenhum:
      return;
    case Leitor::Filizola:
      return LerFilizola(c);
    case Leitor::Toledo:
      return LerToledo(c);
    case Leitor::ToledoMGV:
      return LerToledoMGV(c);
    case Leitor::Urano:
      return LerUrano(c);
    case Leitor::UranoURF32:
      return LerUranoURF32(c);
    case Leitor::Ramuza:
      return LerRamuza(c);
  }
}

// The final return covers a value outside the enumeration, which the switch does not catch.
const Propriedades& PropriedadesDoModelo(TVektoCargaBalModelo modelo) {
  static const Propriedades kNenhuma;
  switch (Descritor(modelo).propriedades) {
    case ConjuntoPropriedades::Nenhum:
      return kNenhuma;
    case ConjuntoPropriedades::Filizola:
      return kPropriedadesFilizola;
    case ConjuntoPropriedades::Toledo:
      return kPropriedadesToledo;
    case ConjuntoPropriedades::ToledoMGV:
      return PropriedadesToledoMGV(modelo);
    case ConjuntoPropriedades::Urano:
      return kPropriedadesUrano;
    case ConjuntoPropriedades::UranoURF32:
      return kPropriedadesUranoURF32;
    case ConjuntoPropriedades::Ramuza:
      return kPropriedadesRamuza;
  }
  return kNenhuma;
}
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

// Records are appended in the order given, each encoded as Windows-1252 and ended with CRLF.
// Records of files named in descartados, in any letter case, are left out. A file type with no
// records stays empty, so LerCarga skips it as absent.
BytesCarga BytesDosRegistros(const std::vector<RegistroRastreado>& registros,
                             const QStringList& descartados) {
  BytesCarga bytes;
  for (const RegistroRastreado& registro : registros) {
    if (descartados.contains(registro.arquivo, Qt::CaseInsensitive)) continue;
    std::optional<QByteArray>& arquivo = bytes[static_cast<size_t>(registro.tipo)];
    if (!arquivo) arquivo.emplace();
    CodificarWindows1252(registro.linha, *arquivo);
    arquivo->append("\r\n");
  }
  return bytes;
}

// A property present in several parts appears only once in the result.
Propriedades Unir(std::initializer_list<Propriedades> partes) {
  Propriedades todas;
  for (const Propriedades& p : partes) todas.insert(p.begin(), p.end());
  return todas;
}

Propriedades Lista(std::initializer_list<propriedades::Caminho> caminhos) {
  Propriedades lista;
  for (const propriedades::Caminho& caminho : caminhos) lista.emplace(caminho.texto());
  return lista;
}

Propriedades Faixa(propriedades::Caminho primeiro, propriedades::Caminho ultimo) {
  const std::vector<std::string> caminhos = propriedades::Faixa(primeiro, ultimo);
  return {caminhos.begin(), caminhos.end()};
}

Propriedades Subregistro(propriedades::NomeSubregistro nome) {
  const std::vector<std::string> caminhos = propriedades::DoSubregistro(nome);
  return {caminhos.begin(), caminhos.end()};
}

const Propriedades& NutrientesClassicos() {
  // Built once on first use, as every nutrient path from ValorEnergetico to Sodio in the order
  // propriedades::Faixa gives them.
  static const Propriedades kNutrientes = Faixa("Nutricional.ValorEnergetico", "Nutricional.Sodio");
  return kNutrientes;
}

}  // namespace cargabal::leitura
