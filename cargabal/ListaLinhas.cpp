/*
 * Keeps each load file's lines as encoded bytes and records every line's starting offset in
 * `m_inicios`. Once the list is bound to a file, each full block goes to an `ArquivoEmGravacao`,
 * and bytes already passed on are read back from it when needed. The duplicate rule folds the
 * candidate line, hashes the folded bytes into an open-addressing table, and compares the lines
 * with the same hash byte by byte. A candidate's bytes are appended first and removed again if it
 * is a duplicate.
 */
#include "cargabal/ListaLinhas.h"

#include <QHash>
#include <algorithm>
#include <stdexcept>

#include "cargabal/Windows1252.h"

namespace cargabal {

namespace {

// Letter case folded byte by byte in Windows-1252: A-Z, the accented capitals À-Þ (but ×), Š, Œ, Ž, Ÿ.
struct TabelaDobra {
  unsigned char b[256];
  constexpr TabelaDobra() : b() {
    for (int c = 0; c < 256; ++c) b[c] = static_cast<unsigned char>(c);
    for (int c = 'A'; c <= 'Z'; ++c) b[c] = static_cast<unsigned char>(c + 32);
    for (int c = 0xC0; c <= 0xDE; ++c)
      if (c != 0xD7) b[c] = static_cast<unsigned char>(c + 32);
    b[0x8A] = 0x9A;
    b[0x8C] = 0x9C;
    b[0x8E] = 0x9E;
    b[0x9F] = 0xFF;
  }
};
// The table is built at compile time, so folding costs one lookup per byte.
constexpr TabelaDobra kDobra;

// Can fold in place (`origem == destino`), as `igualADobrada` does, because each byte is read
// before its own slot is written.
void dobrar(const char* origem, qsizetype tamanho, char* destino) {
  auto* saida = reinterpret_cast<unsigned char*>(destino);
  const auto* entrada = reinterpret_cast<const unsigned char*>(origem);
  for (qsizetype k = 0; k < tamanho; ++k) saida[k] = kDobra.b[entrada[k]];
}

// The caller has already matched lengths; this reads exactly `dobrada.size()` bytes from `bytes`.
bool igualDobrando(const char* bytes, const QByteArray& dobrada) {
  const auto* a = reinterpret_cast<const unsigned char*>(bytes);
  const auto* b = reinterpret_cast<const unsigned char*>(dobrada.constData());
  for (qsizetype k = 0; k < dobrada.size(); ++k)
    if (kDobra.b[a[k]] != b[k]) return false;
  return true;
}

}  // namespace

void ListaLinhas::gravarEm(const QString& caminho) {
  m_caminho = caminho;
  // Binding only records the path; no file is created until the first full block.
  m_conteudo.reserve(kBloco + 4096);
}

void ListaLinhas::passarBlocoAdiante() {
  // The whole of `m_conteudo` is passed on, so a block can exceed `kBloco` by part of its last
  // line. A file that never fills a block is written in one call by `salvar`.
  if (m_caminho.isEmpty() || m_conteudo.size() < kBloco) return;
  if (!m_arquivo) m_arquivo = std::make_unique<ArquivoEmGravacao>(m_caminho);
  m_arquivo->acrescentar(m_conteudo);
  m_gravados += m_conteudo.size();
  m_conteudo.resize(0);  // the block's memory serves the next one
}

void ListaLinhas::salvar() {
  if (m_caminho.isEmpty()) throw std::logic_error("lista de linhas sem arquivo de destino");
  if (!m_arquivo) {
    // The list never reached a block, so the whole content is written in one call with the same
    // whole-or-nothing guarantee.
    GravarArquivoInteiro(m_caminho, m_conteudo);
    return;
  }
  m_arquivo->acrescentar(m_conteudo);
  m_gravados += m_conteudo.size();
  m_conteudo.resize(0);
  m_arquivo->concluir();
}

void ListaLinhas::acrescentarBytes(const QString& linha) {
  const qsizetype inicio = m_conteudo.size();
  // Room is reserved for one byte per UTF-16 unit, plus CR LF.
  const qsizetype necessario = inicio + linha.size() + 2;
  if (necessario > m_conteudo.capacity())
    m_conteudo.reserve(std::max<qsizetype>(necessario, m_conteudo.capacity() * 2));
  m_conteudo.resize(necessario);
  char* fim = CodificarWindows1252(linha, m_conteudo.data() + inicio);
  fim[0] = '\r';
  fim[1] = '\n';
}

void ListaLinhas::adicionar(const QString& linha) {
  // The start is taken before the bytes go in, so each line ends where the next one starts, or at
  // `totalBytes()`.
  m_inicios.push_back(totalBytes());
  acrescentarBytes(linha);
  passarBlocoAdiante();
}

QByteArrayView ListaLinhas::bytesDaLinha(int indice, QByteArray& copia) const {
  const auto i = static_cast<size_t>(indice);
  const qint64 inicio = m_inicios[i];
  const qint64 tamanho = (i + 1 < m_inicios.size() ? m_inicios[i + 1] : totalBytes()) - inicio - 2;
  if (inicio >= m_gravados) return QByteArrayView(m_conteudo).sliced(inicio - m_gravados, tamanho);
  copia.resize(tamanho);
  m_arquivo->reler(inicio, tamanho, copia.data());
  return copia;
}

bool ListaLinhas::igualADobrada(int indice) {
  const auto i = static_cast<size_t>(indice);
  const qint64 inicio = m_inicios[i];
  // `i + 1` always exists here, because `adicionarSemRepetir` pushes the candidate's start before
  // any comparison. A length mismatch rejects the line without reading the file.
  if (m_inicios[i + 1] - inicio - 2 != m_dobrada.size()) return false;
  if (inicio >= m_gravados) return igualDobrando(m_conteudo.constData() + (inicio - m_gravados), m_dobrada);
  auto relida = m_relidas.find(indice);
  if (relida == m_relidas.end()) {
    QByteArray copia;
    bytesDaLinha(indice, copia);
    dobrar(copia.constData(), copia.size(), copia.data());
    relida = m_relidas.emplace(indice, std::move(copia)).first;
  }
  return relida->second == m_dobrada;
}

// Lines are compared as the file holds them: Windows-1252 bytes with their letter case folded. Two
// lines that differ only in characters the code page cannot hold (both written "?") count as equal,
// so a file never holds two lines that read the same.
bool ListaLinhas::adicionarSemRepetir(const QString& linha) {
  const qint64 inicio = totalBytes();
  const int existentes = tamanho();
  acrescentarBytes(linha);
  // The candidate's start is pushed first, so `igualADobrada` finds an end for every earlier line.
  m_inicios.push_back(inicio);  // so that the last line before it keeps its end
  m_dobrada.resize(linha.size());
  dobrar(m_conteudo.constData() + (inicio - m_gravados), linha.size(), m_dobrada.data());
  const size_t hash = qHashBits(m_dobrada.constData(), static_cast<size_t>(m_dobrada.size()));
  // Only lines added through this method are in the table. Lines appended with `adicionar` are
  // never compared.
  if (m_dobradas.algumCom(hash, [this](int indice) { return igualADobrada(indice); })) {
    m_inicios.pop_back();
    // The block is passed on only after this point, so the rejected candidate's bytes are still in
    // `m_conteudo` to cut off.
    m_conteudo.resize(inicio - m_gravados);
    return false;
  }
  // `existentes` is the 0-based index the new line has just taken.
  m_dobradas.inserir(hash, existentes);
  passarBlocoAdiante();
  return true;
}

// Lines of `fim` are not compared with this list's lines. Their offsets are shifted by this list's
// byte total and their table indices by its line count, so later rule calls compare against them.
// `fim` is then left empty.
void ListaLinhas::acrescentar(ListaLinhas&& fim) {
  if (fim.m_arquivo) throw std::logic_error("só uma lista em memória pode ser acrescentada");
  const qint64 deslocamento = totalBytes();
  const int linhasAntes = tamanho();
  for (qint64 inicio : fim.m_inicios) m_inicios.push_back(inicio + deslocamento);
  m_conteudo.append(fim.m_conteudo);
  fim.m_dobradas.paraCada([&](size_t hash, int indice) { m_dobradas.inserir(hash, indice + linhasAntes); });
  fim = ListaLinhas();
  passarBlocoAdiante();
}

void ListaLinhas::TabelaHashes::inserir(size_t hash, int indice) {
  // The table grows before it passes half full. An empty table starts at 64 entries; inserting the
  // 33rd entry into 64 gives (32+1)*2 = 66 > 64, so the table grows to 128. Sizes stay powers of
  // two so the mask works.
  if ((m_quantidade + 1) * 2 > m_entradas.size()) {
    std::vector<Entrada> antigas(std::max<size_t>(64, m_entradas.size() * 2));
    antigas.swap(m_entradas);
    m_quantidade = 0;
    for (const Entrada& e : antigas)
      if (e.indice >= 0) inserir(e.hash, e.indice);
  }
  const size_t mascara = m_entradas.size() - 1;
  size_t p = hash & mascara;
  while (m_entradas[p].indice >= 0) p = (p + 1) & mascara;
  m_entradas[p] = {hash, indice};
  ++m_quantidade;
}

std::vector<QString> ListaLinhas::linhas() const {
  std::vector<QString> resultado;
  resultado.reserve(m_inicios.size());
  QByteArray copia;
  // Lines already passed on are read back from the temporary file, one by one, through the shared
  // `copia`.
  for (int i = 0; i < tamanho(); ++i) resultado.push_back(DecodificarWindows1252(bytesDaLinha(i, copia)));
  return resultado;
}

}  // namespace cargabal
