#include "cargabal/gravacao/ListaLinhas.h"

#include <QHash>
#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "cargabal/registro/Windows1252.h"

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

namespace cargabal {

namespace {

// A bound list keeps one block of this size; it passes the block on at kBloco.
constexpr qsizetype kCapacidadeLigada = qsizetype(2) << 20;
constexpr qsizetype kCapacidadeInicial = qsizetype(64) << 10;
constexpr qsizetype kPagina = 4096;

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
constexpr TabelaDobra kDobra;

void dobrar(const char* origem, qsizetype tamanho, char* destino) {
  auto* saida = reinterpret_cast<unsigned char*>(destino);
  const auto* entrada = reinterpret_cast<const unsigned char*>(origem);
  qsizetype k = 0;
#if defined(__SSE2__) || defined(_M_X64)
  // Sixteen ASCII bytes at a time: A-Z get 0x20 added; a block with any other byte goes by the table.
  const __m128i antesDoA = _mm_set1_epi8('A' - 1), depoisDoZ = _mm_set1_epi8('Z' + 1);
  const __m128i diferenca = _mm_set1_epi8(0x20);
  for (; k + 16 <= tamanho; k += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(entrada + k));
    if (_mm_movemask_epi8(v) != 0) {
      for (int j = 0; j < 16; ++j) saida[k + j] = kDobra.b[entrada[k + j]];
      continue;
    }
    const __m128i maiuscula = _mm_and_si128(_mm_cmpgt_epi8(v, antesDoA), _mm_cmpgt_epi8(depoisDoZ, v));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(saida + k),
                     _mm_add_epi8(v, _mm_and_si128(maiuscula, diferenca)));
  }
#endif
  for (; k < tamanho; ++k) saida[k] = kDobra.b[entrada[k]];
}

bool igualDobrando(const char* bytes, const QByteArray& dobrada) {
  const auto* a = reinterpret_cast<const unsigned char*>(bytes);
  const auto* b = reinterpret_cast<const unsigned char*>(dobrada.constData());
  for (qsizetype k = 0; k < dobrada.size(); ++k)
    if (kDobra.b[a[k]] != b[k]) return false;
  return true;
}

}  // namespace

void ListaLinhas::gravarEm(const QString& caminho, LinhaDeGravacao* linha) {
  m_caminho = caminho;
  m_linha = linha;
}

// Room for the expected lines from the start: growing the positions and the table one doubling at a
// time would copy them, rehash every line (a cache miss each on a large load) and hold both tables at
// once. Large blocks are mapped zero-filled and only the pages used are touched, so a list that ends
// up short costs little more than its lines.
void ListaLinhas::preverLinhas(int linhas) {
  if (linhas <= 0) return;
  m_inicios.reserve(static_cast<size_t>(linhas));
  m_dobradas.prever(static_cast<size_t>(linhas));
}

char* ListaLinhas::reservar(qsizetype bytes) {
  const auto necessario = static_cast<size_t>(m_usados + bytes);
  if (necessario > m_conteudo.tamanho()) {
    const qsizetype minima = m_caminho.isEmpty() ? kCapacidadeInicial : kCapacidadeLigada;
    MemoriaGrande maior(std::max({necessario, 2 * m_conteudo.tamanho(), static_cast<size_t>(minima)}));
    if (m_usados > 0) std::memcpy(maior.dados(), m_conteudo.dados(), static_cast<size_t>(m_usados));
    m_conteudo = std::move(maior);
  }
  return m_conteudo.dados() + m_usados;
}

// The block's whole pages go to the file on the writer's thread while the next block fills; the
// start of the page they leave behind opens the next block.
void ListaLinhas::passarBlocoAdiante() {
  if (m_caminho.isEmpty() || m_usados < kBloco) return;
  if (!m_arquivo) m_arquivo = std::make_unique<ArquivoEmGravacao>(m_caminho, m_linha);
  const qsizetype paginas = m_usados & ~(kPagina - 1);
  const qsizetype resto = m_usados - paginas;
  MemoriaGrande proximo = m_arquivo->blocoLivre();
  if (!proximo.dados()) proximo = MemoriaGrande(m_conteudo.tamanho());
  std::memcpy(proximo.dados(), m_conteudo.dados() + paginas, static_cast<size_t>(resto));
  m_arquivo->acrescentarAoFundo(std::move(m_conteudo), paginas);
  m_conteudo = std::move(proximo);
  m_usados = resto;
}

void ListaLinhas::salvar() {
  terminar();
  m_arquivo->concluir();
}

QString ListaLinhas::terminar() {
  if (m_caminho.isEmpty()) throw std::logic_error("lista de linhas sem arquivo de destino");
  if (!m_arquivo) m_arquivo = std::make_unique<ArquivoEmGravacao>(m_caminho, m_linha);
  m_arquivo->acrescentar(conteudo());
  m_usados = 0;
  return m_arquivo->terminar();
}

void ListaLinhas::entregar() {
  if (m_arquivo) m_arquivo->entregar();
}

void ListaLinhas::acrescentarBytes(const QString& linha) {
  char* fim = CodificarWindows1252(linha, reservar(linha.size() + 2));
  fim[0] = '\r';
  fim[1] = '\n';
  m_usados += linha.size() + 2;
}

void ListaLinhas::adicionar(const QString& linha) {
  m_inicios.push_back(static_cast<quint64>(totalBytes()));
  acrescentarBytes(linha);
  passarBlocoAdiante();
}

QByteArrayView ListaLinhas::bytesDaLinha(int indice, QByteArray& copia) const {
  const auto i = static_cast<size_t>(indice);
  const qint64 inicio = this->inicio(i);
  const qint64 tamanho = (i + 1 < m_inicios.size() ? this->inicio(i + 1) : totalBytes()) - inicio - 2;
  const qint64 gravados = this->gravados();
  if (inicio >= gravados) return conteudo().sliced(inicio - gravados, tamanho);
  // A block passes on whole pages only, so a line may begin in the file and end in the block.
  const qint64 noArquivo = std::min(tamanho, gravados - inicio);
  copia.resize(tamanho);
  m_arquivo->reler(inicio, noArquivo, copia.data());
  std::memcpy(copia.data() + noArquivo, m_conteudo.dados(), static_cast<size_t>(tamanho - noArquivo));
  return copia;
}

bool ListaLinhas::igualAPreparada(int indice, const LinhaPreparada& preparada) {
  const auto i = static_cast<size_t>(indice);
  if ((m_inicios[i] & ~kPosicao) != preparada.conferencia) return false;
  const qint64 inicio = this->inicio(i);
  if (this->inicio(i + 1) - inicio - 2 != preparada.dobrada.size()) return false;
  const qint64 gravados = this->gravados();
  if (inicio >= gravados) return igualDobrando(m_conteudo.dados() + (inicio - gravados), preparada.dobrada);
  auto relida = m_relidas.find(indice);
  if (relida == m_relidas.end()) {
    QByteArray copia;
    bytesDaLinha(indice, copia);
    dobrar(copia.constData(), copia.size(), copia.data());
    relida = m_relidas.emplace(indice, std::move(copia)).first;
  }
  return relida->second == preparada.dobrada;
}

// Lines are compared as the file holds them: Windows-1252 bytes with their letter case folded. Two
// lines that differ only in characters the code page cannot hold (both written "?") count as equal,
// so a file never holds two lines that read the same.
void ListaLinhas::preparar(const QString& linha, LinhaPreparada& preparada) const {
  preparada.dobrada.resize(linha.size());
  CodificarWindows1252(linha, preparada.dobrada.data());
  dobrar(preparada.dobrada.constData(), preparada.dobrada.size(), preparada.dobrada.data());
  const uint64_t h = qHashBits(preparada.dobrada.constData(), static_cast<size_t>(preparada.dobrada.size()));
  preparada.hash = static_cast<uint32_t>(h);
  preparada.conferencia = (h >> 48) << 48;  // a 32-bit build hashes in 32 bits: no check bits there
  m_dobradas.antecipar(preparada.hash);
}

bool ListaLinhas::adicionarPreparada(const QString& linha, const LinhaPreparada& preparada) {
  const qint64 inicio = totalBytes();
  const qsizetype usadosAntes = m_usados;
  const int existentes = tamanho();
  acrescentarBytes(linha);
  m_inicios.push_back(static_cast<quint64>(inicio) | preparada.conferencia);  // the line before keeps its end
  if (m_dobradas.algumCom(preparada.hash, [&](int indice) { return igualAPreparada(indice, preparada); })) {
    m_inicios.pop_back();
    m_usados = usadosAntes;
    return false;
  }
  m_dobradas.inserir(preparada.hash, existentes);
  passarBlocoAdiante();
  return true;
}

// The slot is asked for before the line is encoded into the block, so that the fetch overlaps it.
bool ListaLinhas::adicionarSemRepetir(const QString& linha) {
  preparar(linha, m_preparada);
  return adicionarPreparada(linha, m_preparada);
}

void ListaLinhas::TabelaHashes::prever(size_t linhas) {
  m_prevista = 64;
  while (m_prevista < 2 * (linhas + 1)) m_prevista *= 2;  // the same load limit as `inserir`
}

void ListaLinhas::TabelaHashes::inserir(uint32_t hash, int indice) {
  if ((m_quantidade + 1) * 2 > m_capacidade) {
    const size_t capacidadeAntiga = m_capacidade;
    MemoriaGrande antigas = std::move(m_memoria);
    m_capacidade = std::max<size_t>(m_prevista, capacidadeAntiga * 2);
    m_memoria = MemoriaGrande(m_capacidade * sizeof(Entrada));
    m_quantidade = 0;
    const Entrada* velhas = reinterpret_cast<const Entrada*>(antigas.dados());
    for (size_t p = 0; p < capacidadeAntiga; ++p)
      if (velhas[p].indiceMais1 != 0) inserir(velhas[p].hash, static_cast<int>(velhas[p].indiceMais1 - 1));
  }
  Entrada* entradas = reinterpret_cast<Entrada*>(m_memoria.dados());
  const size_t mascara = m_capacidade - 1;
  size_t p = hash & mascara;
  while (entradas[p].indiceMais1 != 0) p = (p + 1) & mascara;
  entradas[p] = {hash, static_cast<uint32_t>(indice) + 1};
  ++m_quantidade;
}

std::vector<QString> ListaLinhas::linhas() const {
  std::vector<QString> resultado;
  resultado.reserve(m_inicios.size());
  QByteArray copia;
  for (int i = 0; i < tamanho(); ++i) resultado.push_back(DecodificarWindows1252(bytesDaLinha(i, copia)));
  return resultado;
}

}  // namespace cargabal
