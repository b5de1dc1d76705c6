#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>
#if defined(_M_X64) && !defined(__GNUC__)
#include <xmmintrin.h>
#endif
#include <unordered_map>
#include <vector>

#include "cargabal/gravacao/GravacaoArquivo.h"
#include "cargabal/gravacao/MemoriaGrande.h"

namespace cargabal {

// The lines of one load file, kept as the bytes the file will hold (Windows-1252, CR LF after every
// line). A list bound to its file (`gravarEm`) fills one block in memory and passes every full block
// to a temporary file beside the target, written on another thread while the next block fills, so a
// load of any size costs a few blocks of memory and every byte is written once; `salvar` puts the
// file in place whole. An unbound list stays in memory.
class ListaLinhas {
 public:
  static constexpr qsizetype kBloco = qsizetype(1) << 20;

  // Large blocks are written on `linha`, the run's writer thread (without one, on the caller's).
  void gravarEm(const QString& caminho, LinhaDeGravacao* linha = nullptr);
  // The number of lines the list will likely reach (a run passes its item count), to size it once.
  void preverLinhas(int linhas);
  // Writes the file whole or leaves the target as it was (EErroGravacao).
  void salvar();
  // For a load replaced as a whole: the file finished on the disk under its temporary name, which is
  // returned (still removed with the list unless `entregar` is called).
  QString terminar();
  void entregar();

  void adicionar(const QString& linha);

  // The duplicate-line rule: the line is appended only if no line already added under the rule
  // equals it without regard to letter case; the first occurrence keeps its place.
  // A hash of each case-folded line keeps the rule linear in the size of the load; a line whose
  // hash matches is compared byte for byte (read back from the file once if it was passed on).
  bool adicionarSemRepetir(const QString& linha);

  // The same rule in two steps. A line is prepared (encoded, folded, hashed, and its slot in the
  // table asked for) some records before it is added: on a large load the table is far bigger than
  // the cache, and the slot then arrives while the records in between are built. Lines must be
  // added in the order they are meant to appear; preparing one does not change the list.
  struct LinhaPreparada {
    QByteArray dobrada;
    uint32_t hash = 0;
    quint64 conferencia = 0;  // more bits of the hash, in the place they take in `m_inicios`
  };
  void preparar(const QString& linha, LinhaPreparada& preparada) const;
  bool adicionarPreparada(const QString& linha, const LinhaPreparada& preparada);

  int tamanho() const { return static_cast<int>(m_inicios.size()); }
  bool vazia() const { return m_inicios.empty(); }

  // The lines decoded back, without their CR LF (for checks and tools).
  std::vector<QString> linhas() const;

 private:
  qint64 gravados() const { return m_arquivo ? m_arquivo->tamanho() : 0; }  // bytes already in the file
  qint64 totalBytes() const { return gravados() + m_usados; }
  QByteArrayView conteudo() const { return QByteArrayView(m_conteudo.dados(), m_usados); }
  char* reservar(qsizetype bytes);  // room for `bytes` more after the used part
  // Bytes of a line without its CR LF; a line already passed on is read back into `copia`.
  QByteArrayView bytesDaLinha(int indice, QByteArray& copia) const;
  bool igualAPreparada(int indice, const LinhaPreparada& preparada);
  void acrescentarBytes(const QString& linha);
  void passarBlocoAdiante();  // when the block is full (the temporary file is made on first use)

  QString m_caminho;
  LinhaDeGravacao* m_linha = nullptr;
  std::unique_ptr<ArquivoEmGravacao> m_arquivo;  // created with the first full block
  MemoriaGrande m_conteudo;                      // the bytes after those in the file
  qsizetype m_usados = 0;
  // Where each line starts in the file, in the low 48 bits. A line added under the duplicate rule
  // keeps 16 more bits of its hash in the high bits: a line whose table hash matches by chance is
  // then told apart without reading it back from the file.
  std::vector<quint64, AlocadorGrande<quint64>> m_inicios;
  static constexpr quint64 kPosicao = (quint64(1) << 48) - 1;
  qint64 inicio(size_t indice) const { return static_cast<qint64>(m_inicios[indice] & kPosicao); }

  // Open addressing: one flat table instead of a node per line.
  // Eight bytes an entry, zero meaning free, so a new table is fresh zeroed memory.
  class TabelaHashes {
   public:
    // Calls `f(indice)` for each line with this hash until it returns true.
    template <typename F>
    bool algumCom(uint32_t hash, F f) const {
      if (m_capacidade == 0) return false;
      const Entrada* entradas = reinterpret_cast<const Entrada*>(m_memoria.dados());
      const size_t mascara = m_capacidade - 1;
      for (size_t p = hash & mascara; entradas[p].indiceMais1 != 0; p = (p + 1) & mascara)
        if (entradas[p].hash == hash && f(static_cast<int>(entradas[p].indiceMais1 - 1))) return true;
      return false;
    }
    void inserir(uint32_t hash, int indice);
    void prever(size_t linhas);  // the capacity of the first table: room for `linhas`
    // Asks for the slot of this hash ahead of the lookup.
    void antecipar(uint32_t hash) const {
      if (m_capacidade == 0) return;
      const char* slot = m_memoria.dados() + (hash & (m_capacidade - 1)) * sizeof(Entrada);
#if defined(__GNUC__)
      __builtin_prefetch(slot);
#elif defined(_M_X64)
      _mm_prefetch(slot, _MM_HINT_T0);
#endif
    }

   private:
    struct Entrada {
      uint32_t hash;
      uint32_t indiceMais1;
    };
    MemoriaGrande m_memoria;
    size_t m_capacidade = 0;
    size_t m_quantidade = 0;
    size_t m_prevista = 64;
  };
  TabelaHashes m_dobradas;     // hash of each case-folded line added under the rule -> its index
  LinhaPreparada m_preparada;  // the line being added by `adicionarSemRepetir` (kept between lines)
  // Folded lines read back from the file because a later line had their hash: each is read once.
  std::unordered_map<int, QByteArray> m_relidas;
};

}  // namespace cargabal
