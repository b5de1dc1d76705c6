#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <unordered_map>
#include <vector>

#include "cargabal/GravacaoArquivo.h"

namespace cargabal {

// The lines of one load file, kept as the bytes the file will hold (Windows-1252, CR LF after every
// line). A list bound to its file (`gravarEm`) holds one block in memory and passes every full block
// to a temporary file beside the target, so a load of any size costs a few blocks of memory and
// every byte is written once; `salvar` puts the file in place whole. An unbound list stays in memory.
class ListaLinhas {
 public:
  static constexpr qsizetype kBloco = qsizetype(1) << 20;

  void gravarEm(const QString& caminho);
  // Writes the file whole or leaves the target as it was (EErroGravacao).
  void salvar();

  void adicionar(const QString& linha);

  // The duplicate-line rule: the line is appended only if no line already added through this
  // method equals it without regard to letter case; the first occurrence keeps its place.
  // A hash of each case-folded line keeps the rule linear in the size of the load; a line whose
  // hash matches is compared byte for byte (read back from the file once if it was passed on).
  bool adicionarSemRepetir(const QString& linha);

  // Appends the lines of an unbound list, keeping them under this list's duplicate rule.
  void acrescentar(ListaLinhas&& fim);

  int tamanho() const { return static_cast<int>(m_inicios.size()); }
  bool vazia() const { return m_inicios.empty(); }

  // The lines decoded back, without their CR LF (for checks and tools).
  std::vector<QString> linhas() const;

 private:
  qint64 totalBytes() const { return m_gravados + m_conteudo.size(); }
  // Bytes of a line without its CR LF; a line already passed on is read back into `copia`.
  QByteArrayView bytesDaLinha(int indice, QByteArray& copia) const;
  bool igualADobrada(int indice);
  void acrescentarBytes(const QString& linha);
  void passarBlocoAdiante();

  QString m_caminho;
  std::unique_ptr<ArquivoEmGravacao> m_arquivo;  // created with the first full block
  qint64 m_gravados = 0;                         // bytes already in the temporary file
  QByteArray m_conteudo;                         // the bytes after them
  std::vector<qint64> m_inicios;                 // where each line starts in the file

  // Open addressing: one flat table instead of a node per line.
  class TabelaHashes {
   public:
    // Calls `f(indice)` for each line with this hash until it returns true.
    template <typename F>
    bool algumCom(size_t hash, F f) const {
      if (m_entradas.empty()) return false;
      const size_t mascara = m_entradas.size() - 1;
      for (size_t p = hash & mascara; m_entradas[p].indice >= 0; p = (p + 1) & mascara)
        if (m_entradas[p].hash == hash && f(m_entradas[p].indice)) return true;
      return false;
    }
    void inserir(size_t hash, int indice);
    template <typename F>
    void paraCada(F f) const {
      for (const Entrada& e : m_entradas)
        if (e.indice >= 0) f(e.hash, e.indice);
    }

   private:
    struct Entrada {
      size_t hash = 0;
      int indice = -1;
    };
    std::vector<Entrada> m_entradas;
    size_t m_quantidade = 0;
  };
  TabelaHashes m_dobradas;  // hash of each case-folded line added under the rule -> its index
  QByteArray m_dobrada;     // the folded line being added (scratch, kept between lines)
  // Folded lines read back from the file because a later line had their hash: each is read once.
  std::unordered_map<int, QByteArray> m_relidas;
};

}  // namespace cargabal
